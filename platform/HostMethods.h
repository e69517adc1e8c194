#pragma once
// Every host method the game calls, with what the game logs when the host lacks it and, for the int
// queries, the answer it goes on with. The names and signatures are the contract with the host's Java
// classes.

#include "platform/Host.h"

#include <array>

namespace platform {

struct HostMethod {
    StaticMethod method;
    // Logged, exactly as written, when the host lacks the method.
    const char* missingMessage;
    // What an int query answers when the host lacks the method; unused by the other calls.
    int fallback;
};

namespace methods {

inline constexpr const char* ACTIVITY_CLASS = "com/brelcove/tavoline/QZNActivity";
inline constexpr const char* PROMOTION_CLASS = "com/pp/sdk/KelsorUtil";

// Advert moments: the argument is one of the codes in platform/AdvertCode.h.
inline constexpr HostMethod SHOW_AD{{ACTIVITY_CLASS, "info", "(I)V"}, "jni-java: info method not exist!", 0};
inline constexpr HostMethod EXIT_GAME{
    {ACTIVITY_CLASS, "backButtonClicked", "()V"}, "jni-java: exit method not exist!", 0};

inline constexpr HostMethod SHOW_APP{
    {PROMOTION_CLASS, "showApp", "(Ljava/lang/String;)V"}, "jni-java: showApp method not exist!", 0};
inline constexpr HostMethod DISABLE_EXIT_DIALOG{
    {PROMOTION_CLASS, "disableExitDialog", "(I)V"}, "jni-java: disableExitDialog method not exist!", 0};
// The first date (yyyymmdd) on which the promotion button shows; 0 shows it from the start.
inline constexpr HostMethod GET_OPENDAY{
    {PROMOTION_CLASS, "getOpenday", "()I"}, "jni-java: getShowTime method not exist!", 0};
// 1 or 2 pick the promotion button's picture; anything else keeps the default one.
inline constexpr HostMethod GET_PKG_TYPE{
    {PROMOTION_CLASS, "getPkgType", "()I"}, "jni-java: getPkgType method not exist!", 0};
// 1 shows the agreement button; a host that cannot say gets it shown.
inline constexpr HostMethod IS_SHOW_COMM_AGENT{
    {PROMOTION_CLASS, "IsShowCommAgent", "()I"}, "jni-java: IsShowCommAgent method not exist!", 1};
inline constexpr HostMethod SHOW_PRIVCY_DLG{
    {PROMOTION_CLASS, "showPrivcyDlg", "(I)V"}, "jni-java: showPrivcyDlg method not exist!", 0};
inline constexpr HostMethod SHOW_COMM_AGENT{
    {PROMOTION_CLASS, "showCommAgent", "(I)V"}, "jni-java: showCommAgent method not exist!", 0};

inline constexpr std::array ALL{SHOW_AD,        EXIT_GAME,    SHOW_APP,           DISABLE_EXIT_DIALOG,
                                GET_OPENDAY,    GET_PKG_TYPE, IS_SHOW_COMM_AGENT, SHOW_PRIVCY_DLG,
                                SHOW_COMM_AGENT};

} // namespace methods
} // namespace platform
