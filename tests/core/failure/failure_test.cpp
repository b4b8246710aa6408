#include "core/failure/failure.h"

#include <gtest/gtest.h>

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "core/failure/transport_error.h"
#include "support/failure_summary.h"
#include "support/message_log.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

using testing::summary;

const QUrl kServerUrl(u"http://tv.example.com:8080/player_api.php?username=joe&password=s3cret"_s);

template <class E>
ZelvoFailure convert(const E& error, const std::optional<QUrl>& uri = std::nullopt) {
  return ZelvoFailure::from(std::make_exception_ptr(error), uri);
}

TransportError transport(TransportErrorKind kind, std::optional<int> status = {},
                         std::exception_ptr underlying = {}) {
  return TransportError(kind, kServerUrl, status, std::move(underlying));
}

TEST(FailureFromTest, PassesAFailureThroughUnchangedWithOrWithoutAnAddress) {
  const ZelvoFailure original(ServerErrorFailure{502, u"a.example:81"_s});

  for (const auto& uri : {std::optional<QUrl>(), std::optional<QUrl>(kServerUrl)}) {
    EXPECT_EQ(summary(convert(original, uri)), "ServerErrorFailure status=502 host=a.example:81");
  }
}

TEST(FailureFromTest, TimeOutsNameTheRequestHostOrTheGivenOne) {
  for (const auto kind :
       {TransportErrorKind::ConnectTimeout, TransportErrorKind::SendTimeout,
        TransportErrorKind::ReceiveTimeout, TransportErrorKind::ResponseTransformTimeout}) {
    EXPECT_EQ(summary(convert(transport(kind))), "ServerTimeoutFailure host=tv.example.com:8080");
    EXPECT_EQ(summary(convert(transport(kind), QUrl(u"https://other.example.org/get.php"_s))),
              "ServerTimeoutFailure host=other.example.org");
  }
}

// The connect and receive time-outs differ (10 s and 90 s), so the failure tells them apart.
TEST(FailureFromTest, TimeOutsKeepWhichWaitRanOut) {
  struct Case {
    std::exception_ptr error;
    TimeoutPhase phase;
  };
  const Case cases[] = {
      {std::make_exception_ptr(transport(TransportErrorKind::ConnectTimeout)),
       TimeoutPhase::Connecting},
      {std::make_exception_ptr(transport(TransportErrorKind::SendTimeout)),
       TimeoutPhase::Connecting},
      {std::make_exception_ptr(transport(TransportErrorKind::ReceiveTimeout)),
       TimeoutPhase::Receiving},
      {std::make_exception_ptr(transport(TransportErrorKind::ResponseTransformTimeout)),
       TimeoutPhase::Receiving},
      {std::make_exception_ptr(TimeoutError(u"timed out"_s)), TimeoutPhase::Connecting},
      {std::make_exception_ptr(SocketError(u"Connection failed"_s,
                                           OsError{110, u"Connection timed out"_s}, std::nullopt)),
       TimeoutPhase::Connecting},
      {std::make_exception_ptr(
           ZelvoFailure(ServerTimeoutFailure{u"a.example"_s, TimeoutPhase::Receiving})),
       TimeoutPhase::Receiving},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const ZelvoFailure failure = ZelvoFailure::from(cases[i].error, kServerUrl);
    ASSERT_TRUE(failure.is<ServerTimeoutFailure>()) << "case " << i;
    EXPECT_EQ(failure.as<ServerTimeoutFailure>()->phase, cases[i].phase) << "case " << i;
  }
}

TEST(FailureFromTest, HostKeepsOnlyAPortThatIsNotTheSchemeDefault) {
  struct Case {
    QString url;
    std::string host;
  };
  const Case cases[] = {
      {u"http://tv.example.com/live"_s, "tv.example.com"},
      {u"http://tv.example.com:80/live"_s, "tv.example.com"},
      {u"https://tv.example.com:443/live"_s, "tv.example.com"},
      {u"https://tv.example.com:80/live"_s, "tv.example.com:80"},
      {u"http://tv.example.com:443/live"_s, "tv.example.com:443"},
      {u"http://joe:s3cret@10.0.0.7:25461/get.php?password=s3cret"_s, "10.0.0.7:25461"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(summary(convert(TimeoutError(u"timed out"_s), QUrl(c.url))),
              "ServerTimeoutFailure host=" + c.host)
        << c.url.toStdString();
  }
}

TEST(FailureFromTest, BadResponseMapsByStatus) {
  struct Case {
    std::optional<int> status;
    std::string expected;
  };
  const Case cases[] = {
      {401, "AccessDeniedFailure status=401"},
      {403, "AccessDeniedFailure status=403"},
      {404, "NotIptvServerFailure message=HTTP 404"},
      {302, "NotIptvServerFailure message=HTTP 302"},
      {499, "NotIptvServerFailure message=HTTP 499"},
      {500, "ServerErrorFailure status=500 host=tv.example.com:8080"},
      {503, "ServerErrorFailure status=503 host=tv.example.com:8080"},
      {std::nullopt, "NotIptvServerFailure message=HTTP 0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(summary(convert(transport(TransportErrorKind::BadResponse, c.status))), c.expected)
        << c.status.value_or(-1);
  }
}

TEST(FailureFromTest, TransportKindsWithoutAStatus) {
  EXPECT_TRUE(convert(transport(TransportErrorKind::BadCertificate)).is<TlsFailure>());
  EXPECT_TRUE(convert(transport(TransportErrorKind::Cancelled)).is<CancelledFailure>());
}

TEST(FailureFromTest, ConnectionAndUnknownErrorsConvertWhatTheyWrap) {
  const SocketError lookupFailed(u"Failed host lookup: 'tv.example.com'"_s,
                                 OsError{-2, u"Name or service not known"_s}, std::nullopt);
  struct Case {
    TransportErrorKind kind;
    std::exception_ptr underlying;
    std::string expected;
  };
  const Case cases[] = {
      {TransportErrorKind::ConnectionError, std::make_exception_ptr(lookupFailed),
       "HostNotFoundFailure host=tv.example.com:8080"},
      {TransportErrorKind::Unknown, std::make_exception_ptr(TlsError(u"handshake failed"_s)),
       "TlsFailure"},
      {TransportErrorKind::Unknown, std::make_exception_ptr(TimeoutError(u"timed out"_s)),
       "ServerTimeoutFailure host=tv.example.com:8080"},
      {TransportErrorKind::ConnectionError,
       std::make_exception_ptr(ZelvoFailure::invalidCredentials()), "InvalidCredentialsFailure"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(summary(convert(transport(c.kind, {}, c.underlying))), c.expected);
  }
}

TEST(FailureFromTest, ConnectionErrorWrappingNothingKeepsTheAddressOutOfItsText) {
  const auto error = std::make_exception_ptr(transport(TransportErrorKind::ConnectionError));
  const ZelvoFailure failure = ZelvoFailure::from(error);

  ASSERT_TRUE(failure.is<UnknownFailure>());
  EXPECT_EQ(failure.toString(), u"UnknownFailure(connection error)"_s);
  EXPECT_EQ(failure.as<UnknownFailure>()->error, error);
}

TEST(FailureFromTest, SocketErrorsMapByLookupCodeAndMessage) {
  struct Case {
    QString text;
    std::optional<OsError> os;
    std::string expected;
  };
  const Case cases[] = {
      {u"Connection failed"_s, OsError{111, u"whatever the system says"_s},
       "ConnectionRefusedFailure host=tv.example.com"},
      {u"Connection failed"_s, OsError{113, std::nullopt},
       "ConnectionRefusedFailure host=tv.example.com"},
      {u"Connection failed"_s, OsError{110, u"Connection timed out"_s},
       "ServerTimeoutFailure host=tv.example.com"},
      {u"Connection failed"_s, OsError{60, u"Operation timed out"_s},
       "ServerTimeoutFailure host=tv.example.com"},
      {u"Connection failed"_s, OsError{101, u"Network is unreachable"_s}, "OfflineFailure"},
      {u"Connection failed"_s, OsError{100, std::nullopt}, "OfflineFailure"},
      {u"Connection failed"_s, OsError{51, u"Network is unreachable"_s}, "OfflineFailure"},
      {u"Connection failed"_s, std::nullopt, "ConnectionRefusedFailure host=tv.example.com"},
      {u"Connection failed"_s, OsError{std::nullopt, u"Connection refused, timed out"_s},
       "ConnectionRefusedFailure host=tv.example.com"},
      {u"Connection failed"_s, OsError{7, u"No address associated with hostname"_s},
       "HostNotFoundFailure host=tv.example.com"},
      {u"Connection failed"_s, OsError{8, u"nodename nor servname provided"_s},
       "HostNotFoundFailure host=tv.example.com"},
      // The lookup test reads the error's own text; a "timed out" there decides nothing.
      {u"Failed host lookup (timed out)"_s, OsError{101, std::nullopt},
       "HostNotFoundFailure host=tv.example.com"},
  };
  for (const auto& c : cases) {
    const SocketError error(c.text, c.os, u"192.0.2.1"_s);
    EXPECT_EQ(summary(convert(error, QUrl(u"http://tv.example.com/"_s))), c.expected)
        << c.text.toStdString() << " / "
        << (c.os ? c.os->message.value_or(QString()) : QString()).toStdString();
  }
}

TEST(FailureFromTest, FailedLookupWithoutAnAddressNamesTheSocketsRemoteHost) {
  const QString lookup = u"Failed host lookup: 'tv.example.com'"_s;

  EXPECT_EQ(summary(convert(SocketError(lookup, std::nullopt, u"tv.example.com"_s))),
            "HostNotFoundFailure host=tv.example.com");
  EXPECT_EQ(summary(convert(SocketError(lookup, std::nullopt, std::nullopt))),
            "HostNotFoundFailure host=<none>");
}

TEST(FailureFromTest, FormatAndProtocolErrorsMeanNotAnIptvServer) {
  EXPECT_EQ(summary(convert(FormatError(u"Unexpected character at offset 0"_s))),
            "NotIptvServerFailure message=Unexpected character at offset 0");
  EXPECT_EQ(summary(convert(HttpProtocolError(u"Invalid status line"_s), kServerUrl)),
            "NotIptvServerFailure message=Invalid status line");
}

TEST(FailureFromTest, AnythingElseBecomesUnknownWithItsText) {
  const std::filesystem::filesystem_error fileError(
      "cannot open", std::make_error_code(std::errc::no_such_file_or_directory));
  struct Case {
    std::exception_ptr error;
    QString expected;
  };
  const Case cases[] = {
      {std::make_exception_ptr(std::invalid_argument("count must be positive")),
       u"UnknownFailure(count must be positive)"_s},
      {std::make_exception_ptr(fileError),
       u"UnknownFailure("_s + QString::fromUtf8(fileError.what()) + u')'},
      {std::make_exception_ptr(42), u"UnknownFailure(unknown error)"_s},
      {std::exception_ptr(), u"UnknownFailure(unknown error)"_s},
  };
  for (const auto& c : cases) {
    const ZelvoFailure failure = ZelvoFailure::from(c.error, kServerUrl);
    ASSERT_TRUE(failure.is<UnknownFailure>());
    EXPECT_EQ(failure.toString(), c.expected);
    EXPECT_EQ(failure.as<UnknownFailure>()->error, c.error);
  }
}

// An error that no kind recognises is most often a fault of the program: it leaves one warning
// where it becomes UnknownFailure, with its type and its text, and none of the request's
// credentials, whether they stand in an address or alone.
TEST(FailureFromTest, AnUnknownErrorLeavesOneRedactedWarningWhereItIsFolded) {
  const testing::MessageLog log;
  const auto error = std::make_exception_ptr(std::invalid_argument(
      "joe/s3cret refused by http://joe:pa55@tv.example.com:8080/live/joe/s3cret/1.ts"));
  const ZelvoFailure failure = ZelvoFailure::from(error, kServerUrl);
  // Passed on, converted again, or wrapped by a transport error: already told.
  ZelvoFailure::from(std::make_exception_ptr(failure));
  ZelvoFailure::from(std::make_exception_ptr(
      transport(TransportErrorKind::Unknown, {}, std::make_exception_ptr(failure))));
  // Failures of a known kind are expected, and no warning.
  convert(transport(TransportErrorKind::BadResponse, 503));
  convert(FormatError(u"Unexpected character"_s));

  EXPECT_EQ(
      testing::MessageLog::ours(),
      QStringList{u"zelvo.failure: unrecognised error: std::invalid_argument: ***/*** refused "
                  u"by http://tv.example.com:8080/live/***/***/1.ts"_s});
}

TEST(FailureFromTest, AValueThatIsNoExceptionIsNamedAsSuch) {
  const testing::MessageLog log;
  ZelvoFailure::from(std::make_exception_ptr(42));

  EXPECT_EQ(
      testing::MessageLog::ours(),
      QStringList{u"zelvo.failure: unrecognised error: a value that is not a std::exception"_s});
}

TEST(FailureTest, TextsNameTheKindOnly) {
  const ZelvoFailure failure(HostNotFoundFailure{u"tv.example.com:8080"_s});

  EXPECT_STREQ(failure.what(), "HostNotFoundFailure");
  EXPECT_EQ(failure.toString(), u"HostNotFoundFailure"_s);
}

TEST(FailureTest, CrossesThreadsThroughQtConcurrentWithItsFields) {
  QFuture<void> future = QtConcurrent::run([] {
    throw ZelvoFailure(ServerErrorFailure{502, u"tv.example.com:8080"_s});
  });

  try {
    future.waitForFinished();
    FAIL() << "the failure did not arrive";
  } catch (const ZelvoFailure& failure) {
    EXPECT_EQ(summary(failure), "ServerErrorFailure status=502 host=tv.example.com:8080");
  }
}

}  // namespace
}  // namespace zelvo
