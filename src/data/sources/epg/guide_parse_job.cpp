#include "data/sources/epg/guide_parse_job.h"

#include <QObject>
#include <QThreadPool>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "core/async/thread_mailbox.h"
#include "data/core/background.h"
#include "data/sources/epg/xmltv_parser.h"

namespace zelvo {

QCoro::Task<XmltvResult> parseGuideInBackground(QString path, XmltvFilter filter,
                                                GuideProgress onProgress) {
  QObject receiver;
  const auto mailbox = std::make_shared<ThreadMailbox<double>>(&receiver, std::move(onProgress));
  QCoro::Task<XmltvResult> parse = runOnPool(
      QThreadPool::globalInstance(), [path = std::move(path), filter = std::move(filter), mailbox] {
        return XmltvParser::parseFile(path, filter,
                                      [&mailbox](double share) { mailbox->post(share); });
      });
  std::optional<XmltvResult> result;
  std::exception_ptr failure;
  try {
    result = co_await std::move(parse);
  } catch (...) {
    failure = std::current_exception();
  }
  // The worker has finished: whatever it queued since the last wake-up is delivered now, so the
  // caller has every share before the result.
  mailbox->detach();
  mailbox->deliver();
  if (failure) {
    std::rethrow_exception(failure);
  }
  co_return std::move(*result);
}

}  // namespace zelvo
