// The built library inside a Java VM, as the host application loads it: a small activity class starts the
// game through its native methods and hears the game's host calls on its static methods: on the cover,
// the back key closes the pad help, then asks the host to leave.

#include "tests/support/RunAssets.h"
#include "tests/support/TemporaryFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

bool hasCommand(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(JniEmbeddingTest, AJavaActivityStartsTheGameOnTheCoverAndHearsItAskToLeave) {
#ifdef TAVOLINE_SANITIZED_BUILD
    GTEST_SKIP() << "a sanitized library loads into a Java VM only with the sanitizer runtime preloaded";
#endif
    if (!hasCommand("javac") || !hasCommand("java")) {
        GTEST_SKIP() << "no javac or java on this machine: the Java host cannot be built";
    }
    testsupport::TemporaryFolder assets;
    testsupport::TemporaryFolder data;
    testsupport::TemporaryFolder classes;
    testsupport::writeRunAssets(assets.path());

    const std::string source =
        std::string(TAVOLINE_JAVA_SOURCES_DIR) + "/com/brelcove/tavoline/QZNActivity.java";
    const std::string compile =
        "javac -d '" + classes.path() + "' '" + source + "' 2> '" + classes.file("javac.log") + "'";
    ASSERT_EQ(std::system(compile.c_str()), 0) << classes.read("javac.log");

    const std::string run = "java -Djava.awt.headless=true -Dtavoline.library='" +
                            std::string(TAVOLINE_LIBRARY_PATH) + "' -cp '" + classes.path() +
                            "' com.brelcove.tavoline.QZNActivity '" + assets.path() + "' '" + data.path() +
                            "' > '" + classes.file("out.txt") + "' 2> '" + classes.file("err.txt") + "'";
    const int status = std::system(run.c_str());
    const std::string out = classes.read("out.txt");
    ASSERT_EQ(status, 0) << out << classes.read("err.txt");
    const std::size_t leave = out.find("backButtonClicked\n");
    EXPECT_NE(leave, std::string::npos) << out;
    EXPECT_EQ(out.find("backButtonClicked\n", leave + 1), std::string::npos)
        << "the first back key only closed the pad help: " << out;
    EXPECT_NE(out.find("done\n"), std::string::npos) << out;
}

} // namespace
