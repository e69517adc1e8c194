// What the library a host loads exports, read with nm -D as the dynamic loader sees it: the embedding's
// entry points, and nothing of the testing library (its entry points, trace writers and fault hook).

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace {

// The defined symbols `command` lists (nm's "ADDRESS TYPE NAME" lines), by name, for the given types.
std::set<std::string> definedSymbols(const std::string& command, const std::string& types) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    EXPECT_NE(pipe, nullptr) << command;
    std::set<std::string> names;
    char line[4096];
    while (pipe && std::fgets(line, sizeof line, pipe.get()) != nullptr) {
        std::istringstream fields(line);
        std::string address;
        char type = 0;
        std::string name;
        if (fields >> address >> type >> name && types.find(type) != std::string::npos) {
            names.insert(name);
        }
    }
    return names;
}

// Functions and data the library defines itself: weak copies of inline code (types W and V) are everywhere.
constexpr const char* OWN_DEFINITIONS = "TDBR";

TEST(LibraryExportsTest, TheHostsLibraryExportsTheEmbeddingAndNothingOfTheTestingLibrary) {
    const std::set<std::string> exported =
        definedSymbols(std::string("nm -D --defined-only '") + TAVOLINE_LIBRARY_PATH + "'", OWN_DEFINITIONS);
    ASSERT_TRUE(exported.contains("tavoline_start"))
        << "nm -D read no entry point of " << TAVOLINE_LIBRARY_PATH;
    EXPECT_TRUE(exported.contains("Java_com_brelcove_tavoline_QZNActivity_padControl"));

    // The testing library's two archives: the game's testing entry points and traces, the file writes' hook.
    for (const char* archive : {TAVOLINE_TESTING_LIBRARY_PATH, TAVOLINE_FILE_FAULTS_LIBRARY_PATH}) {
        SCOPED_TRACE(archive);
        const std::set<std::string> testing =
            definedSymbols(std::string("nm --defined-only '") + archive + "' 2>/dev/null", OWN_DEFINITIONS);
        ASSERT_FALSE(testing.empty()) << "nm read nothing of the archive";
        for (const std::string& name : testing) {
            EXPECT_FALSE(exported.contains(name))
                << "the host's library exports the testing library's " << name;
        }
    }
}

} // namespace
