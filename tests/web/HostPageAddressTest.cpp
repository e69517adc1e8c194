/*
 * Checks web::hostPageAddress against a table: the privacy and agreement pages map to fixed file
 * names, while the promotion page carries its argument percent-encoded in the app parameter.
 */
#include "web/HostPageAddress.h"

#include <gtest/gtest.h>

namespace {

using platform::HostPage;

TEST(HostPageAddressTest, EachPageBesideTheGamesWithThePromotionsNameEncoded) {
    const struct Case {
        HostPage page;
        const char* argument;
        const char* address;
    } cases[] = {
        {HostPage::PRIVACY, "", "privacy.html"},
        {HostPage::AGREEMENT, "", "agreement.html"},
        {HostPage::PROMOTION, "VDX_APP", "more.html?app=VDX_APP"},
        // A name cannot add parameters, leave the folder or start a script.
        {HostPage::PROMOTION, "a b&c=d/../\"<x>", "more.html?app=a%20b%26c%3Dd%2F..%2F%22%3Cx%3E"},
    };
    for (const Case& c : cases) {
        // The expected address labels the row, so a failure shows which case it came from.
        SCOPED_TRACE(c.address);
        EXPECT_EQ(web::hostPageAddress(c.page, c.argument), c.address);
    }
}

} // namespace
