// The icon files the package installs: PNGs at the sizes asked for, and an SVG any reader takes.
#include "tools/baker/IconFiles.h"

#include "tests/support/TemporaryFolder.h"
#include "tests/tools/baker/BakedAssets.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// One call bakes three pixel sizes and the scalable icon into the same folder.
TEST(IconFilesTest, EachSizeGivesItsFile) {
    testsupport::TemporaryFolder folder;
    ASSERT_TRUE(baker::bakeIcons(folder.path(), {"16", "48", "512", "scalable"}).empty());

    for (int size : {16, 48, 512}) {
        SCOPED_TRACE(size);
        const baked::Surface icon =
            baked::loadPicture(fs::path(folder.path()) / ("icon-" + std::to_string(size) + ".png"));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->w, size);
        EXPECT_EQ(icon->h, size);
    }

    pugi::xml_document svg;
    const pugi::xml_parse_result parsed = svg.load_file(folder.file("icon.svg").c_str());
    ASSERT_TRUE(parsed) << parsed.description();
    // Without an svg root pugixml gives an empty node whose attributes read as empty text, so the
    // check of xmlns fails.
    const pugi::xml_node root = svg.child("svg");
    EXPECT_STREQ(root.attribute("xmlns").value(), "http://www.w3.org/2000/svg");
    // Every gradient a path fills with is in the document.
    std::set<std::string> ids;
    std::set<std::string> references;
    // Group 1 is the id: url(#a) gives a. The match must take the whole fill value, so a plain
    // colour is passed over.
    const std::regex reference("url\\(#([^)]+)\\)");
    // Only direct children of the root are looked at, so a gradient nested deeper would count as
    // missing.
    for (const pugi::xml_node& node : root.children()) {
        if (!node.attribute("id").empty()) {
            ids.insert(node.attribute("id").value());
        }
        std::cmatch match;
        if (std::regex_match(node.attribute("fill").value(), match, reference)) {
            references.insert(match[1]);
        }
    }
    EXPECT_GT(std::distance(root.children("path").begin(), root.children("path").end()), 20);
    // With no reference at all the loop below would pass without checking anything.
    EXPECT_FALSE(references.empty());
    for (const std::string& id : references) {
        EXPECT_TRUE(ids.count(id)) << "url(#" << id << ") names no element";
    }
}

TEST(IconFilesTest, SizesThatAreNoSizeAreRefusedAndWriteNothing) {
    for (const char* size : {"0", "-16", "4097", "48px", "", "Scalable"}) {
        SCOPED_TRACE(size);
        // Each size gets a fresh folder, so a file found there can only come from that size.
        testsupport::TemporaryFolder folder;
        const std::vector<std::string> errors = baker::bakeIcons(folder.path(), {size});
        ASSERT_EQ(errors.size(), 1u);
        // The quotes are part of the search, so "0" is not found inside a longer number.
        EXPECT_NE(errors.front().find('"' + std::string(size) + '"'), std::string::npos) << errors.front();
        EXPECT_TRUE(fs::is_empty(folder.path()));
    }
}

} // namespace
