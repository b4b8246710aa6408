#pragma once

namespace zelvo::testing {

// The sixteen keys of a default settings record, as they are saved; the three nullable ones are
// none.
inline constexpr char kDefaultSettingsJson[] =
    R"({"onboarding_done":false,"open_default_on_launch":true,"start_screen":"home",)"
    R"("autoplay_next":true,"hardware_decoding":true,"audio_languages":["ar","en"],)"
    R"("default_quality":"auto","subtitle_size":"medium","subtitle_style":"outline",)"
    R"("theme":"dark","epg_refresh_hours":12,"auto_update_playlist":true,"adult_filter":true,)"
    R"("relock_minutes":5,"recent_searches":[],"temporary_accounts":[]})";

}  // namespace zelvo::testing
