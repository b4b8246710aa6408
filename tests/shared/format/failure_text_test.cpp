#include "shared/format/failure_text.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <exception>
#include <stdexcept>

#include "core/failure/failure.h"
#include "core/failure/transport_error.h"
#include "data/credentials/file_secret_store.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

struct FailureCase {
  ZelvoFailure failure;
  QString english;
  QString arabic;
  std::optional<QString> detail;
};

TEST(FailureTextTest, EveryKindHasASentenceInBothLanguagesAndItsDetail) {
  const AppLocalizationsEn en;
  const AppLocalizationsAr ar;
  const QString host = u"tv.example.com:8080"_s;
  const FailureCase cases[] = {
      {ZelvoFailure::from(std::make_exception_ptr(std::runtime_error("disk full"))),
       u"Something went wrong. Please try again."_s, u"حدث خطأ ما. حاول مجددًا."_s, std::nullopt},
      {ZelvoFailure::from(std::make_exception_ptr(
           SecretFileError(u"damaged"_s, u"/home/viewer/.local/share/zelvo/credentials.json"_s))),
       u"The file that keeps your passwords and PIN, /home/viewer/.local/share/zelvo/credentials.json, "
       u"is damaged or cannot be read. It is kept as it is: to go on, remove the account or enter its "
       u"password again in Manage IPTV accounts."_s,
       u"الملف الذي يحفظ كلمات المرور ورمز PIN، \u2068/home/viewer/.local/share/zelvo/credentials.json\u2069، "
       u"تالف أو تتعذّر قراءته. سيبقى كما هو: للمتابعة، احذف الحساب أو أدخل كلمة مروره من جديد في «إدارة "
       u"حسابات IPTV»."_s,
       std::nullopt},
      {ZelvoFailure::cancelled(), u"Something went wrong. Please try again."_s,
       u"حدث خطأ ما. حاول مجددًا."_s, std::nullopt},
      {ZelvoFailure(TlsFailure{}), u"Secure connection failed (certificate problem)."_s,
       u"فشل الاتصال الآمن (مشكلة في الشهادة)."_s, std::nullopt},
      {ZelvoFailure(InvalidGuideFailure{u"Unexpected end of the XML document"_s}),
       u"The guide couldn’t be read."_s, u"تعذّرت قراءة الدليل."_s,
       u"Unexpected end of the XML document"_s},
      {ZelvoFailure(InvalidPlaylistFailure{u"No #EXTM3U header"_s}),
       u"This isn’t a valid M3U playlist."_s, u"هذه ليست قائمة M3U صالحة."_s,
       u"No #EXTM3U header"_s},
      {ZelvoFailure::notFound(), u"This address doesn’t look like an IPTV server."_s,
       u"لا يبدو هذا العنوان خادم IPTV."_s, u"HTTP 404"_s},
      {ZelvoFailure(AccountDisabledFailure{u"Banned"_s}),
       u"The provider has disabled this account (\u2068Banned\u2069)."_s,
       u"عطّل المزوّد هذا الحساب (\u2068Banned\u2069)."_s,
       std::nullopt},
      {ZelvoFailure(AccountExpiredFailure{QDateTime::fromSecsSinceEpoch(1'700'000'000)}),
       u"This subscription has expired."_s, u"انتهت صلاحية هذا الاشتراك."_s, std::nullopt},
      {ZelvoFailure::invalidCredentials(),
       u"Username or password is incorrect. Check the details from your provider and try again."_s,
       u"اسم المستخدم أو كلمة المرور غير صحيحة. راجع البيانات من مزوّدك وحاول مجددًا."_s,
       std::nullopt},
      {ZelvoFailure(AccessDeniedFailure{403}),
       u"The provider refused access (error 403). Your IP or app may be blocked."_s,
       u"رفض المزوّد الوصول (الخطأ 403). قد يكون عنوان IP أو التطبيق محظورًا."_s, u"HTTP 403"_s},
      {ZelvoFailure(ServerErrorFailure{503, host}),
       u"The provider’s server has a problem (error 503). Try again later."_s,
       u"يواجه خادم المزوّد مشكلة (الخطأ 503). حاول لاحقًا."_s, u"HTTP 503"_s},
      {ZelvoFailure(ServerTimeoutFailure{host, TimeoutPhase::Connecting}),
       u"\u2068tv.example.com:8080\u2069 didn’t answer within 10 seconds. This is usually temporary on the "
       u"provider’s side."_s,
       u"لم يردّ \u2068tv.example.com:8080\u2069 خلال 10 ثوانٍ. غالبًا ما تكون المشكلة مؤقتة لدى المزوّد."_s,
       u"Timed out after 10 s · tv.example.com:8080"_s},
      {ZelvoFailure(ServerTimeoutFailure{std::nullopt, TimeoutPhase::Connecting}),
       u"\u2068—\u2069 didn’t answer within 10 seconds. This is usually temporary on the provider’s side."_s,
       u"لم يردّ \u2068—\u2069 خلال 10 ثوانٍ. غالبًا ما تكون المشكلة مؤقتة لدى المزوّد."_s,
       u"Timed out after 10 s"_s},
      {ZelvoFailure(ServerTimeoutFailure{host, TimeoutPhase::Receiving}),
       u"\u2068tv.example.com:8080\u2069 didn’t answer within 90 seconds. This is usually temporary on the "
       u"provider’s side."_s,
       u"لم يردّ \u2068tv.example.com:8080\u2069 خلال 90 ثانية. غالبًا ما تكون المشكلة مؤقتة لدى المزوّد."_s,
       u"Timed out after 90 s · tv.example.com:8080"_s},
      {ZelvoFailure(ServerTimeoutFailure{std::nullopt, TimeoutPhase::Receiving}),
       u"\u2068—\u2069 didn’t answer within 90 seconds. This is usually temporary on the provider’s side."_s,
       u"لم يردّ \u2068—\u2069 خلال 90 ثانية. غالبًا ما تكون المشكلة مؤقتة لدى المزوّد."_s,
       u"Timed out after 90 s"_s},
      {ZelvoFailure(ConnectionRefusedFailure{host}),
       u"The server refused the connection. Check the port."_s,
       u"رفض الخادم الاتصال. تحقّق من المنفذ."_s, u"Connection refused · tv.example.com:8080"_s},
      {ZelvoFailure(ConnectionRefusedFailure{std::nullopt}),
       u"The server refused the connection. Check the port."_s,
       u"رفض الخادم الاتصال. تحقّق من المنفذ."_s, u"Connection refused"_s},
      {ZelvoFailure(HostNotFoundFailure{host}),
       u"We couldn’t find this server. Check the URL and port."_s,
       u"لم نعثر على هذا الخادم. تحقّق من الرابط والمنفذ."_s,
       u"DNS lookup failed · tv.example.com:8080"_s},
      {ZelvoFailure(HostNotFoundFailure{std::nullopt}),
       u"We couldn’t find this server. Check the URL and port."_s,
       u"لم نعثر على هذا الخادم. تحقّق من الرابط والمنفذ."_s, u"DNS lookup failed"_s},
      {ZelvoFailure::offline(),
       u"Check Wi\u2011Fi or mobile data. Zelvo reconnects on its own as soon as you’re back."_s,
       u"تحقّق من شبكة Wi\u2011Fi أو بيانات الجوال. يعيد زيلفو الاتصال تلقائيًا فور عودتك."_s,
       std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(describeFailure(en, c.failure), c.english) << c.failure.what();
    EXPECT_EQ(describeFailure(ar, c.failure), c.arabic) << c.failure.what();
    EXPECT_EQ(failureDetail(c.failure), c.detail) << c.failure.what();
  }
}

// The receive time-out of a request that did start answering is described as the 90 s wait, and
// nothing of the request's address but its host reaches either text.
TEST(FailureTextTest, AConvertedReceiveTimeOutNamesOnlyTheHostAndTheNinetySecondWait) {
  const AppLocalizationsEn en;
  const QUrl url(u"http://joe:s3cret@tv.example.com:8080/get.php?password=s3cret"_s);
  const ZelvoFailure failure = ZelvoFailure::from(
      std::make_exception_ptr(TransportError(TransportErrorKind::ReceiveTimeout, url)));

  const QString sentence = describeFailure(en, failure);
  const QString detail = failureDetail(failure).value_or(QString());

  EXPECT_EQ(detail, u"Timed out after 90 s · tv.example.com:8080"_s);
  EXPECT_TRUE(sentence.startsWith(u"\u2068tv.example.com:8080\u2069 didn’t answer within 90 seconds."_s));
  for (const QString& text : {sentence, detail}) {
    EXPECT_FALSE(text.contains(u"s3cret"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"get.php"_s)) << text.toStdString();
  }
}

}  // namespace
}  // namespace zelvo
