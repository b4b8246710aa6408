/*
 * Supplies a default voice search whose task completes at once without a text, just as if the user
 * had given up.
 */
#include "features/search/voice_search.h"

namespace zelvo {
namespace {

class NoVoiceSearch final : public VoiceSearch {
 public:
  QCoro::Task<std::optional<QString>> showVoiceSearch() override { co_return std::nullopt; }
};

}  // namespace

const Provider<VoiceSearch> voiceSearchProvider{
    [](Providers&) -> std::shared_ptr<VoiceSearch> { return std::make_shared<NoVoiceSearch>(); }};

}  // namespace zelvo
