// The yardstick of the start-up benchmark: one module that instantiates a minimal WebAssembly
// module and marks the page ready, the least a WebAssembly page can do.
await WebAssembly.instantiateStreaming(fetch('minimal.wasm', { credentials: 'same-origin' }));
document.documentElement.dataset.pronto = '';
