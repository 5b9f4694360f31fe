/*
 * Builds the store, assets, audio, device and ads, then gives the engine raw pointers to them. The
 * order counts: the language needs the assets and the store, and the audio looks its clips up in
 * the assets. Ownership stays with the AppServices struct.
 */
#include "app/app_services.h"

#include <filesystem>

#include "content/shell/ads_overlay_content.h"
#include "platform/core/engine.h"
#include "platform/core/services.h"
#include "platform/headless/recording_audio.h"
#include "platform/sdl/sdl_audio.h"
#include "state/language.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/browser_storage.h"
#endif

namespace nestling {

void wire_services(Engine& engine, AppServices& s, const Options& o, bool& quit) {
    Log& log = engine.log();
#ifdef __EMSCRIPTEN__
    keep_saved_files_in_browser_storage();
#endif
    s.store = std::make_unique<Store>(std::filesystem::path(o.data_dir) / "settings.db", log);
    s.assets = std::make_unique<Assets>(Assets::of_this_program(), log);
    for (const std::string& missing : s.assets->check()) log.warn("missing asset: " + missing);
    start_language(*s.assets, *s.store, o.language, o.locale, log);
    // Holds a raw pointer to the Assets object, so s.assets must not be replaced while the audio
    // is in use.
    auto sound_file = [a = s.assets.get()](const std::string& clip) { return a->sound(clip); };
    if (o.headless)
        s.audio = std::make_unique<RecordingAudio>(engine.time(), sound_file, &log);
    else
        s.audio = std::make_unique<SdlAudio>(sound_file, log);
    s.audio->set_muted(o.mute);
    // The callback keeps a reference to the caller's quit flag, which must therefore outlive the
    // device.
    s.device = std::make_unique<SdlDevice>(
        log, [&quit] { quit = true; }, SdlDevice::default_pictures_dir());
    s.ads = std::make_unique<AdsManager>(engine, AdsManager::Options{o.ads, o.offline},
                                         build_ads_overlay);

    Services& services = engine.services();
    services.store_ptr = s.store.get();
    services.assets_ptr = s.assets.get();
    services.audio_ptr = s.audio.get();
    services.device_ptr = s.device.get();
    services.ads_ptr = s.ads.get();
}

}  // namespace nestling
