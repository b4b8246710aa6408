#include "data/core/background.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QThread>
#include <stdexcept>

#include "core/failure/failure.h"
#include "core/failure/transport_error.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

qsizetype countLinesOffTheCallingThread(const QByteArray& bytes) {
  if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
    throw std::logic_error("ran on the calling thread");
  }
  return bytes.count('\n');
}

int failWithInvalidPlaylist(const QByteArray&) {
  throw ZelvoFailure(InvalidPlaylistFailure{u"not an M3U playlist"_s});
}

int failWithFormatError(const int&) {
  throw FormatError(u"unexpected token"_s);
}

TEST(RunInBackground, ReturnsTheWorkersResult) {
  EXPECT_EQ(
      testing::waitFor(runInBackground(&countLinesOffTheCallingThread, QByteArray("a\nb\nc\n"))),
      3);
}

TEST(RunInBackground, AFailureArrivesWithItsKindAndFields) {
  try {
    zelvo::testing::waitFor(runInBackground(&failWithInvalidPlaylist, QByteArray()));
    FAIL() << "expected a failure";
  } catch (const ZelvoFailure& failure) {
    const auto* invalid = failure.as<InvalidPlaylistFailure>();
    ASSERT_NE(invalid, nullptr);
    EXPECT_EQ(invalid->message, u"not an M3U playlist"_s);
  }
}

TEST(RunInBackground, OtherErrorsArriveAsThemselvesForTheConversionAtTheBoundary) {
  try {
    testing::waitFor(runInBackground(&failWithFormatError, 0));
    FAIL() << "expected a failure";
  } catch (...) {
    const ZelvoFailure failure = ZelvoFailure::from(std::current_exception());
    const auto* notIptv = failure.as<NotIptvServerFailure>();
    ASSERT_NE(notIptv, nullptr);
    EXPECT_EQ(notIptv->message, u"unexpected token"_s);
  }
}

}  // namespace
}  // namespace zelvo
