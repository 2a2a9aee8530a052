/*
 * Turns the JSON help file into the topic tree and keyword list the help window shows. The whole
 * read fails on an unreadable file, broken JSON or an empty contents list, while a missing title
 * or section list inside it just becomes empty. The path is turned into a URL first, and the
 * targets of topics and keywords alike are resolved against it.
 */
#include "help_file.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QUrl targetOf(const QJsonObject& entry, const QUrl& base)
{
    // With the base qrc:/help/verolune.json, "page.html#id" becomes qrc:/help/page.html#id: the
    // base's last path part is replaced and the anchor kept.
    return base.resolved(QUrl(entry.value(QLatin1String("target")).toString()));
}

QList<HelpTopic> topicsOf(const QJsonArray& entries, const QUrl& base)
{
    QList<HelpTopic> topics;
    for (const auto& value : entries) {
        const QJsonObject entry = value.toObject();
        // The recursion ends at a topic without "sections", whose missing value reads as an empty
        // array.
        topics.append({entry.value(QLatin1String("title")).toString(), targetOf(entry, base),
            topicsOf(entry.value(QLatin1String("sections")).toArray(), base)});
    }
    return topics;
}

QList<HelpKeyword> keywordsOf(const QJsonArray& entries, const QUrl& base)
{
    QList<HelpKeyword> keywords;
    for (const auto& value : entries) {
        const QJsonObject entry = value.toObject();
        keywords.append({entry.value(QLatin1String("keyword")).toString(), targetOf(entry, base)});
    }
    return keywords;
}

} // namespace

QUrl helpUrlOfPath(const QString& path)
{
    if (path.startsWith(QLatin1String(":/"))) {
        return QUrl(QLatin1String("qrc") + path);
    }
    // Made absolute so that targets resolved against it do not depend on the current directory.
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

QString helpFileFor(const QString& portugueseHelpFile, verolune::design::Language language)
{
    if (language == verolune::design::Language::Portuguese) {
        return portugueseHelpFile;
    }
    const std::string_view tag = verolune::design::languageTag(language);
    const QFileInfo file(portugueseHelpFile);
    return file.path() + QLatin1Char('/') + QString::fromUtf8(tag.data(), qsizetype(tag.size())) + QLatin1Char('/')
        + file.fileName();
}

std::optional<HelpFile> HelpFile::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A JSON array at the root parses without error, so the object check is needed as well.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    const QUrl base = helpUrlOfPath(path);
    HelpFile help;
    help.title = root.value(QLatin1String("title")).toString();
    help.contents = topicsOf(root.value(QLatin1String("contents")).toArray(), base);
    help.index = keywordsOf(root.value(QLatin1String("index")).toArray(), base);
    // Also guards first() below, which needs a non-empty list.
    if (help.contents.isEmpty()) {
        return std::nullopt;
    }
    help.home = help.contents.first().target;
    return help;
}
