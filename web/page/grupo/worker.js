// The party's conversion, off the page's thread: the reader (party/ in WebAssembly) takes the
// input's bytes as they are, in whatever encoding, and tells how far it has read.
import VeroluneParty from '../verolune-party.mjs';

let reader = null;

// The reader, loaded once, writes its notes in the page's language.
function load(wasm, language) {
    reader ??= VeroluneParty({ locateFile: () => wasm }).then((party) => {
        party.setLanguage(language);
        return party;
    });
    return reader;
}

self.addEventListener('message', async ({ data }) => {
    const party = await load(data.wasm, data.language);
    if (!data.bytes) {
        return; // the page's start: the reader loads before the first party comes
    }
    let last = 0;
    const result = party.convertParty(data.bytes, data.method, (fraction) => {
        // A message per block would flood the page: a step of a hundredth does.
        if (fraction - last >= 0.01) {
            last = fraction;
            self.postMessage({ id: data.id, progress: fraction });
        }
    });
    // The output's bytes are a view of the reader's memory: copied before it is reused.
    const csv = result.csv.slice();
    self.postMessage({
        id: data.id,
        csv,
        rows: JSON.parse(result.rows),
        general: result.general,
        failed: result.failed,
    }, [csv.buffer]);
});
