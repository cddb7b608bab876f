#include "CORE/ResourceArchive.h"
#include "fonts/FontArchive.h"

#include <gtest/gtest.h>

TEST(FontArchive, HoldsBothFonts) {
    const ResourceArchive::Scope fonts(Resources::fontArchive());
    EXPECT_EQ(ResourceArchive::entryCount(), 2);
}
