// local-storage.js: a stand-in for the browser's localStorage where node has none, for the
// WebAssembly tests (linked with --pre-js). It keeps items in memory and behaves as a browser's
// does at its limits: setItem throws a QuotaExceededError once the items pass the quota (counted
// in UTF-16 units, keys included), and while `disabled` is set every use throws a SecurityError,
// as in private browsing. Tests steer it through globalThis.nibblewickStorageStandIn.
if (typeof globalThis.localStorage === 'undefined') {
  const standIn = {items: new Map(), quota: 5 * 1024 * 1024, disabled: false};
  // (Plain forms only: the linker's JavaScript passes read no destructuring or '??'.)
  const used = function() {
    let units = 0;
    standIn.items.forEach(function(value, key) {
      units += key.length + value.length;
    });
    return units;
  };
  const storage = {
    getItem(key) {
      return standIn.items.has(String(key)) ? standIn.items.get(String(key)) : null;
    },
    setItem(key, value) {
      const name = String(key);
      const text = String(value);
      const previous = standIn.items.has(name) ? name.length + standIn.items.get(name).length : 0;
      if (used() - previous + name.length + text.length > standIn.quota) {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      }
      standIn.items.set(name, text);
    },
    removeItem(key) {
      standIn.items.delete(String(key));
    },
    clear() {
      standIn.items.clear();
    },
    key(index) {
      const keys = Array.from(standIn.items.keys());
      return index < keys.length ? keys[index] : null;
    },
    get length() {
      return standIn.items.size;
    },
  };
  Object.defineProperty(globalThis, 'localStorage', {
    configurable: true,
    get() {
      if (standIn.disabled) throw new DOMException('The operation is insecure.', 'SecurityError');
      return storage;
    },
  });
  globalThis.nibblewickStorageStandIn = standIn;
}
