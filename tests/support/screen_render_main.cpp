/*
 * Turns the command line into a set of pictures: run() checks the arguments, then calls render()
 * for each chosen screen in each language and window size. Every picture gets a ScreenStage of its
 * own, so nothing set up for one carries over through the stage. A picture that fails is reported
 * and the rest are still tried; the exit code tells of it at the end. main() must have the render
 * loop, the application and the fonts ready before run() makes the first stage.
 */
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSize>
#include <QStringList>
#include <chrono>
#include <cstdio>
#include <exception>
#include <utility>

#include "shared/design/fonts.h"
#include "support/screen_catalog.h"
#include "support/screen_stage.h"

using namespace Qt::Literals::StringLiterals;

// The visual lane: renders the screens of the catalogue in English and Arabic at the compact,
// medium and expanded window sizes into PNG files named <screen>-<en|ar>-<width>x<height>.png, on
// the real window system (xcb under Xvfb, OpenGL through Mesa), for a person to review.
namespace zelvo::testing {
namespace {

struct Language {
  ScreenLanguage language;
  QString code;
};

void printError(const QString& text) {
  std::fputs(qPrintable(text + u'\n'), stderr);
}

// Reports a std::exception from the stage, such as QML that does not compile, as a failure of this
// one picture.
bool render(const CatalogScreen& screen, const Language& language, QSize size,
            std::chrono::milliseconds settle, const QDir& out) {
  const QString file =
      u"%1-%2-%3x%4.png"_s.arg(screen.name, language.code).arg(size.width()).arg(size.height());
  try {
    ScreenStage stage;
    // Comes before setLanguage(), which creates the stage's frame: from then on
    // setSystemLanguages() throws, so a screen's prepare could no longer call it.
    const QVariantMap properties = screen.prepare ? screen.prepare(stage) : QVariantMap{};
    stage.setLanguage(language.language);
    stage.load(screen.source, properties, size);
    // Virtual time, stepped frame by frame without waiting for the clock; a settle of 0 still
    // makes one pass and draws a frame.
    stage.advance(settle);
    if (!stage.grab().save(out.filePath(file), "PNG")) {
      printError(u"%1: cannot write the picture"_s.arg(file));
      return false;
    }
    return true;
  } catch (const std::exception& error) {
    printError(u"%1: %2"_s.arg(file, QString::fromUtf8(error.what())));
    return false;
  }
}

// Returns 0 when every picture was written, 1 when the folder or a picture failed, and 2 for
// arguments it refuses itself.
int run(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(u"Renders registered screens to PNG files for review."_s);
  parser.addHelpOption();
  const QCommandLineOption screenOption(u"screen"_s, u"Render only this screen (repeatable)."_s,
                                        u"name"_s);
  const QCommandLineOption settleOption(
      u"settle"_s, u"Virtual milliseconds to run animations before the picture (2000)."_s, u"ms"_s,
      u"2000"_s);
  const QCommandLineOption listOption(u"list"_s, u"List the registered screens."_s);
  parser.addOptions({screenOption, settleOption, listOption});
  parser.addPositionalArgument(u"out"_s, u"The folder the pictures are written to."_s);
  parser.process(arguments);

  const auto catalog = screenCatalog();
  // Answered before the folder is asked for, so --list works alone.
  if (parser.isSet(listOption)) {
    for (const CatalogScreen& screen : catalog) {
      std::puts(qPrintable(screen.name));
    }
    return 0;
  }
  if (parser.positionalArguments().size() != 1) {
    // Ends the program, so constFirst() below has an element.
    parser.showHelp(2);
  }
  const QStringList wanted = parser.values(screenOption);
  // A misspelt name would otherwise match nothing, render nothing and still end with 0.
  for (const QString& name : wanted) {
    if (std::none_of(catalog.begin(), catalog.end(),
                     [&](const CatalogScreen& screen) { return screen.name == name; })) {
      printError(u"no screen named %1 is registered"_s.arg(name));
      return 2;
    }
  }
  bool settleIsNumber = false;
  const std::chrono::milliseconds settle(parser.value(settleOption).toInt(&settleIsNumber));
  if (!settleIsNumber || settle.count() < 0) {
    printError(u"--settle takes a number of milliseconds"_s);
    return 2;
  }
  const QDir out(parser.positionalArguments().constFirst());
  // Makes the folder itself with any missing parents, and succeeds if it is already there.
  if (!out.mkpath(u"."_s)) {
    printError(u"cannot create the output folder"_s);
    return 1;
  }

  const Language languages[] = {{ScreenLanguage::english, u"en"_s},
                                {ScreenLanguage::arabic, u"ar"_s}};
  bool allRendered = true;
  for (const CatalogScreen& screen : catalog) {
    // Without --screen everything is rendered; a name given twice is still rendered once, in the
    // catalogue's order.
    if (!wanted.isEmpty() && !wanted.contains(screen.name)) {
      continue;
    }
    for (const Language& language : languages) {
      for (const QSize size : screen.sizes) {
        // render() stands left of && so that it runs even after a failure; the other way round,
        // the first failure would skip all later pictures.
        allRendered = render(screen, language, size, settle, out) && allRendered;
      }
    }
  }
  return allRendered ? 0 : 1;
}

}  // namespace
}  // namespace zelvo::testing

int main(int argc, char** argv) {
  // One thread draws and animates, so the stage's virtual time decides every frame.
  if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) {
    // Set before Qt Quick chooses its render loop; a value already in the environment is kept.
    qputenv("QSG_RENDER_LOOP", "basic");
  }
  QGuiApplication application(argc, argv);
  if (!zelvo::registerZelvoFonts()) {
    zelvo::testing::printError(u"the bundled fonts could not be registered"_s);
    return 1;
  }
  return zelvo::testing::run(QGuiApplication::arguments());
}
