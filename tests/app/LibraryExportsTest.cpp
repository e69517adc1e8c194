// What the library a host loads exports, read with nm -D as the dynamic loader sees it: the C calls its
// installed headers declare and the Java native interface's entry points, nothing else (no C++ symbol of
// the game, the engine or the standard library's templates), so nothing of the testing library either.

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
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
// Every kind of definition the dynamic loader can bind to, the weak and unique ones too.
constexpr const char* ANY_DEFINITION = "TDBRWVui";

std::set<std::string> exportedSymbols() {
    return definedSymbols(std::string("nm -D --defined-only '") + TAVOLINE_LIBRARY_PATH + "'",
                          ANY_DEFINITION);
}

// The C calls an installed header (of platform/) declares for export.
std::set<std::string> declaredCalls(const std::string& header) {
    std::ifstream file(std::string(TAVOLINE_PLATFORM_SOURCES_DIR) + "/" + header);
    EXPECT_TRUE(file) << header;
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    static const std::regex declaration(R"(TAVOLINE_EXPORT [^;(]*\b(tavoline_\w+)\()");
    std::set<std::string> calls;
    for (std::sregex_iterator match(text.begin(), text.end(), declaration), end; match != end; ++match) {
        calls.insert((*match)[1]);
    }
    return calls;
}

bool isJavaEntryPoint(const std::string& name) {
    return name == "JNI_OnLoad" || name.starts_with("Java_com_brelcove_tavoline_QZNActivity_");
}

TEST(LibraryExportsTest, TheHostsLibraryExportsItsCInterfaceAndNothingElse) {
    std::set<std::string> declared;
    for (const char* header : {"Embedding.h", "EmbeddingHost.h"}) {
        declared.merge(declaredCalls(header));
    }
    ASSERT_TRUE(declared.contains("tavoline_start") && declared.contains("tavoline_set_host"))
        << "the headers' declarations were not read";
    const std::set<std::string> exported = exportedSymbols();
    ASSERT_TRUE(exported.contains("tavoline_start"))
        << "nm -D read no entry point of " << TAVOLINE_LIBRARY_PATH;
    EXPECT_TRUE(exported.contains("Java_com_brelcove_tavoline_QZNActivity_padControl"));
    for (const std::string& name : declared) {
        EXPECT_TRUE(exported.contains(name)) << "the header declares " << name << ", the library lacks it";
    }
    for (const std::string& name : exported) {
        EXPECT_TRUE(declared.contains(name) || isJavaEntryPoint(name))
            << "the library exports " << name << ", which is no call of its C interface";
    }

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
