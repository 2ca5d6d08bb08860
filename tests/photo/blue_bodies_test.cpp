#include "blue_bodies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(BlueBodies, ACollectionWithEnoughBlueBodiesTeachesATableOfThemAsWell)
{
    // The phone's seven or eight blue bodies among three beige ones, beside the
    // dome camera's one blue body: only eight make a table of their own.
    for (const std::size_t blue : {7U, 8U}) {
        std::vector<std::string> sets{"B", "A", "A", "B", "B"};
        std::vector<bool> blueBody{false, true, false, false, false};
        sets.insert(sets.end(), blue, "B");
        blueBody.insert(blueBody.end(), blue, true);
        const std::vector<PhotoGroup> groups = photoGroups(sets, blueBody);
        ASSERT_EQ(groups.size(), blue >= 8 ? 3U : 2U) << blue;
        EXPECT_EQ(groups[0].set, "A");
        EXPECT_EQ(groups[0].photos, (std::vector<std::size_t>{1, 2}));
        EXPECT_EQ(groups[1].set, "B");
        EXPECT_FALSE(groups[1].blueBodies);
        EXPECT_EQ(groups[1].photos.size(), 3 + blue);
        if (groups.size() == 3) {
            EXPECT_EQ(groups[2].set, "B");
            EXPECT_TRUE(groups[2].blueBodies);
            EXPECT_EQ(groups[2].photos.size(), blue);
            EXPECT_EQ(groups[2].photos.front(), 5U);
        }
    }
}

TEST(BlueBodies, AColourFewBlueBodiesShowSpreadsMuchAsItsCollections)
{
    // Red seen on 4 bands of blue bodies, brown on 12, against a collection
    // weighed as 4 bands: red's spread halfway to the collection's, brown's a quarter.
    CameraTable blue;
    cromohm::photo::ColourTable collection{};
    for (std::size_t c = 0; c < collection.size(); ++c) {
        blue.table[c] = {{20, 30, 15}, {16, 2, 0, 2, 16, 0, 0, 0, 16}};
        collection[c] = {{40, 40, 20}, {64, 10, 0, 10, 64, 0, 0, 0, 100}};
    }
    const std::size_t red = cromohm::photo::bandIndexOf(cromohm::Colour::Red);
    const std::size_t brown = cromohm::photo::bandIndexOf(cromohm::Colour::Brown);
    blue.samples[red] = 4;
    blue.samples[brown] = 12;
    leanOnCollection(blue, collection, 4);
    EXPECT_EQ(blue.table[red].covariance, (std::array<double, 9>{40, 6, 0, 6, 40, 0, 0, 0, 58}));
    EXPECT_EQ(blue.table[brown].covariance, (std::array<double, 9>{28, 4, 0, 4, 28, 0, 0, 0, 37}));
    EXPECT_EQ(blue.table[red].mean, (std::array<double, 3>{20, 30, 15})); // the blue bodies' own colour
}

} // namespace
