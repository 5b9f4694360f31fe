// The page's side of browser_storage.h: files saved in localStorage under "nestling-file:"
// and their path, as base64. They go back into the page's file system before the game starts.
Module.nestlingStorage = {
  prefix: 'nestling-file:',
  warned: false,
  save(path) {
    const key = this.prefix + path;
    try {
      if (!FS.analyzePath(path).exists) {
        localStorage.removeItem(key);
        return;
      }
      const bytes = FS.readFile(path);
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000)
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      localStorage.setItem(key, btoa(text));
    } catch (e) {
      // Storage full or switched off: the game goes on with what it has in memory.
      if (!this.warned) console.warn('nestling: cannot keep ' + path + ' in the browser: ' + e);
      this.warned = true;
    }
  },
  restore() {
    let storage;
    try {
      storage = window.localStorage;
    } catch (e) {
      console.warn('nestling: no browser storage, settings last for this visit only: ' + e);
      return;
    }
    for (let i = 0; i < storage.length; ++i) {
      const key = storage.key(i);
      if (!key.startsWith(this.prefix)) continue;
      const path = key.substring(this.prefix.length);
      const text = atob(storage.getItem(key));
      const bytes = new Uint8Array(text.length);
      for (let j = 0; j < text.length; ++j) bytes[j] = text.charCodeAt(j);
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      FS.writeFile(path, bytes);
    }
  },
};
Module.preRun = (Module.preRun || []).concat([() => Module.nestlingStorage.restore()]);
