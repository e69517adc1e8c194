#pragma once
// The game's calls into its host application. Each one reaches the current host (platform/CurrentHost.h);
// when the host lacks the method the call logs one line and is skipped, and a query answers its
// fallback (platform/HostMethods.h), so the game never depends on what the host provides.

class CommonUtils {
public:
    // Tells the host an advert may show now; codes in platform/AdvertCode.h.
    static void showAd(int code);
    // Asks the host to leave the app.
    static void exitGame();

    // Opens the host's promotion page named by the argument ("VDX_APP").
    static void showApp(const char* page);
    // 1 before the promotion page opens.
    static void disableExitDialog(int flag);
    // First date (yyyymmdd) of the promotion button; 0 when the host cannot say.
    static int getOpenday();
    // Picture of the promotion button (1 or 2); 0 when the host cannot say.
    static int getPkgType();
    // 1 shows the agreement button; 1 when the host cannot say.
    static int isShowCommAgent();
    // 1 opens the privacy policy.
    static void showPrivcyDlg(int page);
    // 0 opens the agreement.
    static void showCommAgent(int page);
};
