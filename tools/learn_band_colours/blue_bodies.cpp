/*
 * Sorts photo indices into the groups that tables are learnt from, then, once those are learnt,
 * blends a blue bodies' covariances with its collection's.
 */
#include "blue_bodies.h"

#include <algorithm>

std::vector<PhotoGroup> photoGroups(std::span<const std::string> sets, const std::vector<bool>& blueBody)
{
    // Sorted as a copy, since indices into sets must keep matching blueBody; unique drops only
    // neighbouring duplicates.
    std::vector<std::string> names(sets.begin(), sets.end());
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::vector<PhotoGroup> groups;
    for (const std::string& name : names) {
        PhotoGroup all{name, false, {}};
        PhotoGroup blue{name, true, {}};
        for (std::size_t i = 0; i < sets.size(); ++i) {
            if (sets[i] != name)
                continue;
            all.photos.push_back(i);
            if (blueBody[i])
                blue.photos.push_back(i);
        }
        // The collection goes first: main takes the table just before a blue one as its
        // collection's.
        groups.push_back(std::move(all));
        if (blue.photos.size() >= fewestBlueBodies)
            groups.push_back(std::move(blue));
    }
    return groups;
}

void leanOnCollection(CameraTable& blueBodies, const cromohm::photo::ColourTable& collection, double collectionBands)
{
    for (std::size_t c = 0; c < collection.size(); ++c) {
        const auto bands = static_cast<double>(blueBodies.samples[c]);
        // With 4 collection bands, 8 own bands weigh 2/3; none leaves the collection's covariance
        // alone. Means stay untouched.
        const double own = bands / (bands + collectionBands);
        std::array<double, 9>& covariance = blueBodies.table[c].covariance;
        for (std::size_t i = 0; i < covariance.size(); ++i)
            covariance[i] = own * covariance[i] + (1 - own) * collection[c].covariance[i];
    }
}
