// Lighthouse on each language's main page: Portuguese at the root (the browser's language pt-BR,
// so it stays there) and English in en/.
import { testPages } from './lighthouse_pages.mjs';

testPages({ 'pt-BR': '', en: 'en/' });
