// Lighthouse's findings as short text: what failed in a category, and on what, so that a failed
// test or a benchmark run says what to fix without opening a report.

const MAX_ITEMS = 12;

// The audits of a category that did not pass: scored under 1, whatever their weight, as
// Lighthouse's own report lists them, and those that could not run, which the category's score
// leaves out as if they had passed.
export function failingAudits(lhr, categoryId) {
    return lhr.categories[categoryId].auditRefs
        .map((ref) => lhr.audits[ref.id])
        .filter((audit) => audit.scoreDisplayMode === 'error' || (typeof audit.score === 'number' && audit.score < 1));
}

// One audit: its id, title, score and value, then one line per item of its details.
export function describeAudit(audit, siteUrl) {
    const value = audit.displayValue ? `, ${audit.displayValue}` : '';
    const score = audit.scoreDisplayMode === 'error' ? 'did not run' : `score ${audit.score}`;
    const lines = [`${audit.id} (${audit.title}): ${score}${value}`];
    for (const note of [audit.explanation, audit.errorMessage]) {
        if (note) {
            lines.push(`    ${note}`);
        }
    }
    const items = detailLines(audit.details, siteUrl);
    lines.push(...items.slice(0, MAX_ITEMS).map((item) => `    - ${item}`));
    if (items.length > MAX_ITEMS) {
        lines.push(`    ... and ${items.length - MAX_ITEMS} more`);
    }
    return lines.join('\n');
}

export function describeFailures(lhr, categoryId) {
    return failingAudits(lhr, categoryId).map((audit) => describeAudit(audit, lhr.mainDocumentUrl)).join('\n');
}

function detailLines(details, siteUrl) {
    if (!details) {
        return [];
    }
    if (details.type === 'list') {
        return details.items.flatMap((item) => detailLines(item, siteUrl));
    }
    if (!Array.isArray(details.items) || !Array.isArray(details.headings)) {
        return [];
    }
    const headings = details.headings.filter((heading) => heading.key);
    return details.items.map((item) =>
        headings
            // An element's selector says what it is without its column's label.
            .map((heading) => [heading.valueType === 'node' ? '' : heading.label,
                showValue(item[heading.key], heading.valueType, siteUrl)])
            .filter(([, shown]) => shown !== undefined && shown !== '')
            .map(([label, shown]) => (label ? `${label}: ${shown}` : shown).replace(/\s+/g, ' '))
            .join('; '));
}

// URLs of the site itself shortened to their path: the server's port changes at every run.
function shortUrl(url, siteUrl) {
    return siteUrl && typeof url === 'string' && url.startsWith(new URL(siteUrl).origin)
        ? url.slice(new URL(siteUrl).origin.length)
        : url;
}

function showValue(value, valueType, siteUrl) {
    if (value === undefined || value === null) {
        return undefined;
    }
    if (typeof value === 'number') {
        switch (valueType) {
            case 'bytes': return `${(value / 1024).toFixed(1)} KiB`;
            case 'ms':
            case 'timespanMs': return `${Math.round(value)} ms`;
            default: return String(Math.round(value * 100) / 100);
        }
    }
    if (typeof value !== 'object') {
        return valueType === 'url' ? shortUrl(value, siteUrl) : String(value);
    }
    switch (value.type) {
        case 'node': {
            const where = value.selector || value.nodeLabel || value.snippet;
            return value.explanation ? `${where} (${value.explanation})` : where;
        }
        case 'source-location': return `${shortUrl(value.url, siteUrl)}:${value.line + 1}:${value.column + 1}`;
        case 'url': return shortUrl(value.value, siteUrl);
        case 'link': return value.url;
        case 'code':
        case 'text': return String(value.value);
        case 'numeric': return showValue(value.value, valueType, siteUrl);
        default: return undefined;
    }
}
