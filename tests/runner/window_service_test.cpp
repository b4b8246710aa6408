/*
 * Checks the handler for calls on the window channel by passing it a QWindow, a method name and
 * arguments directly, with no channel in between. Replies are judged on two things, the kind of
 * result and its value, and the window's states are read back to see what really changed. The
 * search for a network settings program is tested against a temporary folder that holds empty
 * executable files.
 */
#include "runner/window_service.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace zelvo::runner {
namespace {

using engine::MethodResult;

// The map form the handler expects. The steps without an argument and with a list bypass it on
// purpose.
QVariant fullScreenArgument(const QVariant& value) {
  return QVariantMap{{u"value"_s, value}};
}

// The steps share one window, so their order matters: the number, the missing argument and the
// list each come right after a true, and so have to take the window out of full screen. Bad
// arguments still give a success whose value is the resulting state.
TEST(WindowServiceTest, FullScreenOnlyForATrueBoolAndBackToMaximised) {
  QWindow window;
  window.showMaximized();

  const struct {
    const char* what;
    QVariant arguments;
    bool expected;
  } steps[] = {
      {"true", fullScreenArgument(true), true},
      {"true again", fullScreenArgument(true), true},
      {"the number 1", fullScreenArgument(1), false},
      {"true once more", fullScreenArgument(true), true},
      {"no argument", QVariant(), false},
      {"true after none", fullScreenArgument(true), true},
      {"a list", QVariantList{true}, false},
      {"text", fullScreenArgument(u"true"_s), false},
  };
  for (const auto& [what, arguments, expected] : steps) {
    SCOPED_TRACE(what);
    const MethodResult result = handleWindowCall(&window, u"setFullScreen"_s, arguments);
    EXPECT_EQ(result.kind, MethodResult::Kind::success);
    EXPECT_EQ(result.value, QVariant(expected));
    EXPECT_EQ(window.windowStates().testFlag(Qt::WindowFullScreen), expected);
    // Full screen is added to the maximised state and not put in its place, which is what lets the
    // window fall back to maximised.
    EXPECT_TRUE(window.windowStates().testFlag(Qt::WindowMaximized));
  }
}

// The reply gives the state reached, not the one asked for, hence false for a request of true.
TEST(WindowServiceTest, WithoutAWindowNothingChanges) {
  const MethodResult result =
      handleWindowCall(nullptr, u"setFullScreen"_s, fullScreenArgument(true));
  EXPECT_EQ(result.kind, MethodResult::Kind::success);
  EXPECT_EQ(result.value, QVariant(false));
}

TEST(WindowServiceTest, OpensNetworkSettingsAndServesNothingElse) {
  QWindow window;
  const MethodResult opened = handleWindowCall(&window, u"openNetworkSettings"_s, {});
  EXPECT_EQ(opened.kind, MethodResult::Kind::success);
  EXPECT_FALSE(opened.value.isValid());

  // Names must match exactly, so another case, a trailing space and an empty name are all refused.
  // Each call carries a true, so the last check would show a near match that went full screen.
  for (const QString& method : {u"getBrightness"_s, u"setBrightness"_s, u"setAutoPip"_s,
                                u"SetFullScreen"_s, u"setFullScreen "_s, u""_s}) {
    SCOPED_TRACE(method.toStdString());
    EXPECT_EQ(handleWindowCall(&window, method, fullScreenArgument(true)).kind,
              MethodResult::Kind::notImplemented);
  }
  EXPECT_FALSE(window.windowStates().testFlag(Qt::WindowFullScreen));
}

TEST(WindowServiceTest, PicksTheFirstNetworkSettingsProgramOnThePath) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  EXPECT_EQ(networkSettingsCommand({folder.path()}), std::nullopt);

  for (const QString& name : {u"nm-connection-editor"_s, u"systemsettings5"_s}) {
    QFile program(folder.filePath(name));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    // The execute bit is what makes an empty file pass for a program.
    program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
  }
  // Both programs are present and nm-connection-editor was created first, so the choice follows
  // the function's own order of preference.
  const DesktopCommand expected{folder.filePath(u"systemsettings5"_s),
                                {u"kcm_networkmanagement"_s}};
  EXPECT_EQ(networkSettingsCommand({folder.path()}), expected);
}

}  // namespace
}  // namespace zelvo::runner
