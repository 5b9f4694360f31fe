#pragma once
// The language the child hears and reads. Every voice line and text is baked in each language
// of the catalogue; the assets play and show the one set. At start it is this run's --lang,
// else the one chosen on the main menu's flag button (saved), else the system's (the locale),
// else the source language.
#include <string>

namespace nestling {

class Assets;
class Log;
class Store;

// The language code of a POSIX locale: "es_ES.UTF-8" and "es" give "es"; "C", "POSIX" and ""
// give "".
std::string language_of_locale(const std::string& locale);

// Sets the language at start and returns it. `asked` is the run's --lang ("" for none): one the
// game lacks is a warning, and the saved or the system's language holds.
std::string start_language(Assets& assets, const Store& store, const std::string& asked,
                           const std::string& locale, Log& log);

// The flag button: the language after the one set, in the catalogue's order (round to the
// first), set and saved. Returns it.
std::string switch_to_next_language(Assets& assets, Store& store);

}  // namespace nestling
