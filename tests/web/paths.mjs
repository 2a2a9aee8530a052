// Where the tests find the builds: relative to the repository, whatever the working directory.
import { fileURLToPath } from 'node:url';

export const repoRoot = fileURLToPath(new URL('../../', import.meta.url));

export function repoPath(relative) {
    return fileURLToPath(new URL(relative, new URL('../../', import.meta.url)));
}
