// The help file: a small JSON index beside the HTML pages it names, all compiled in as resources.
//   {"title": "...",
//    "contents": [{"title": "...", "target": "page.html", "sections": [{"title": "...", "target": "page.html#id"}]}],
//    "index": [{"keyword": "...", "target": "page.html#id"}]}
// "contents" is the tree of topics (sections nest to any depth), "index" the keywords; targets are
// relative to the index file's folder, and "#id" names an element's id (or <a name>) in the page.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

#include "translation.h"

struct HelpTopic {
    QString title;
    QUrl target;
    QList<HelpTopic> sections;
};

struct HelpKeyword {
    QString keyword;
    QUrl target;
};

struct HelpFile {
    QString title;
    QUrl home; // the first topic's page
    QList<HelpTopic> contents;
    QList<HelpKeyword> index;

    // Reads the help file at path (a file name, or ":/..." for a resource), with its targets made
    // absolute; nullopt when it cannot be read or names no topic.
    static std::optional<HelpFile> read(const QString& path);
};

// The URL a file name or ":/..." resource path is read from, as QTextBrowser understands it.
QUrl helpUrlOfPath(const QString& path);

// The help file of a language, from the Portuguese one's path: each other language's pages and
// help file lie in a folder named by its tag (design::languageTag) beside the Portuguese ones
// (":/help/verolune.json", ":/help/en/verolune.json").
QString helpFileFor(const QString& portugueseHelpFile, verolune::design::Language language);
