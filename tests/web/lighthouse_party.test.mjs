// Lighthouse on the party page in each language.
import { testPages } from './lighthouse_pages.mjs';

testPages({ 'the party page': 'grupo.html', 'the English party page': 'en/grupo.html' });
