// Paints Verolune's artwork: the windows' pictures as PNG files (1x and @2x) and the program icon.
// Textures are painted from code with fixed seeds, the dragon and the icon from their SVG files,
// so running it twice gives the same files.
//
// usage: verolune-art [--output <folder>] [picture...]   (no picture or "all": every one)

#include <QCommandLineParser>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "painting.h"
#include "paintings.h"

namespace {

struct Picture {
    QString name;
    bool lettering; // needs the Liberation fonts
    std::function<bool(const QDir& artDir, const QDir& iconDir)> write;
};

// The program's languages, Portuguese first: its own, which names the pictures' own files.
constexpr verolune::design::Language kLanguages[]
    = {verolune::design::Language::Portuguese, verolune::design::Language::English};

// A picture that carries a plaque, in each language the design paints it in. The text must fit
// the plaque, and a picture the design paints once must read the same in every language: else
// nothing is written, and the program fails.
bool writeLettered(const QDir& dir, const QString& name,
    const std::function<void(QPainter&, const art::Plaque&, const art::Lettering&)>& paint)
{
    using namespace art;
    const verolune::design::PictureDesign& design = designedPicture(name.toStdString());
    const Plaque& plaque = plaqueOf(design.name);
    const QString portuguese = plaqueText(plaque, Language::Portuguese);
    std::vector<std::pair<Language, Lettering>> letterings;
    for (Language language : kLanguages) {
        const QString text = plaqueText(plaque, language);
        if (language != Language::Portuguese && !design.translated) {
            if (text == portuguese)
                continue;
            const std::string_view tag = verolune::design::languageTag(language);
            std::fprintf(stderr, "%s reads \"%s\" in %.*s, not \"%s\": design/pictures.json must mark it translated\n",
                qPrintable(name), qPrintable(text), static_cast<int>(tag.size()), tag.data(), qPrintable(portuguese));
            return false;
        }
        const std::optional<Lettering> lettering = letteringOf(plaque, language);
        if (!lettering) {
            std::fprintf(stderr, "\"%s\" does not fit the plaque of %s even at %d pixels: it needs a shorter text\n",
                qPrintable(text), qPrintable(name), kSmallestLettering);
            return false;
        }
        letterings.emplace_back(language, *lettering);
    }
    bool ok = true;
    for (const auto& language : letterings)
        ok = writePicture(dir, name, language.first, [&](QPainter& p) { paint(p, plaque, language.second); }) && ok;
    return ok;
}

std::vector<Picture> pictures()
{
    using namespace art;
    auto button = [](const QString& name) {
        return Picture{name, true, [=](const QDir& dir, const QDir&) { return writeLettered(dir, name, paintPlaque); }};
    };
    return {
        {"principal", true,
            [](const QDir& dir, const QDir&) { return writePicture(dir, "principal", paintMainWindow); }},
        button("botao_converter"),
        button("botao_limpar"),
        button("botao_sobre"),
        {"aviso", true, [](const QDir& dir, const QDir&) { return writeLettered(dir, "aviso", paintNotice); }},
        {"sobre", false,
            [](const QDir& dir, const QDir&) { return writeSvgPicture(dir, "sobre", ":/art/dragon.svg"); }},
        {"icon", false, [](const QDir&, const QDir& icons) { return writeIcons(icons); }},
    };
}

bool checkFonts()
{
    if (QFontDatabase::families().contains(QStringLiteral("Liberation Serif")))
        return true;
    std::fprintf(stderr, "font \"Liberation Serif\" is not installed; the lettering would come out wrong\n");
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // No screen needed: pictures are painted into images.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const std::vector<Picture> all = pictures();
    QStringList names;
    for (const Picture& picture : all)
        names << picture.name;

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Paints the program's pictures into the source tree, or into "
                                                    "one folder with --output."));
    parser.addHelpOption();
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
        QStringLiteral("Write every picture into <folder>."), QStringLiteral("folder"));
    parser.addOption(output);
    parser.addPositionalArgument(QStringLiteral("picture"),
        QStringLiteral("Pictures to make (none or \"all\": every one): ") + names.join(", "),
        QStringLiteral("[picture...]"));
    parser.process(app);

    QStringList wanted = parser.positionalArguments();
    if (wanted.isEmpty() || wanted.contains(QStringLiteral("all")))
        wanted = names;
    wanted.removeDuplicates();
    for (const QString& name : wanted)
        if (!names.contains(name)) {
            std::fprintf(stderr, "unknown picture \"%s\"; the pictures are: %s, all\n", qPrintable(name),
                qPrintable(names.join(", ")));
            return 2;
        }

    const QDir artDir(parser.isSet(output) ? parser.value(output) : QStringLiteral(VEROLUNE_ART_DIR));
    const QDir iconDir(parser.isSet(output) ? parser.value(output) : QStringLiteral(VEROLUNE_ICON_DIR));
    if (!QDir().mkpath(artDir.path()) || !QDir().mkpath(iconDir.path())) {
        std::fprintf(stderr, "cannot create the output folders\n");
        return 1;
    }

    bool ok = true;
    for (const Picture& picture : all) {
        if (!wanted.contains(picture.name))
            continue;
        if (picture.lettering && !checkFonts())
            return 1;
        ok = picture.write(artDir, iconDir) && ok;
    }
    return ok ? 0 : 1;
}
