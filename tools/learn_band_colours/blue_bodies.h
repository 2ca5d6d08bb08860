#pragma once

#include "camera_looks.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// A blue body is balanced on its lightness alone, and its bands come out unlike
// those the same camera shows on beige: where a collection has enough photos of
// blue bodies, they teach a table of their own as well.
inline constexpr std::size_t fewestBlueBodies = 8;

// The photos one table is learnt from, by their place among all the photos.
struct PhotoGroup {
    std::string set; // the collection: one camera and light
    bool blueBodies = false;
    std::vector<std::size_t> photos;
};

// Each collection's photos, in the order of the collections' names, each
// followed by its blue bodies' where there are enough; photo i is of
// collection sets[i], and of a blue body where blueBody[i].
std::vector<PhotoGroup> photoGroups(std::span<const std::string> sets, const std::vector<bool>& blueBody);

// A few parts' bands spread less than the next part's will: the spread of each
// colour of a blue bodies' table leans on its collection's, as if that were
// learnt from this many bands.
void leanOnCollection(CameraTable& blueBodies, const cromohm::photo::ColourTable& collection, double collectionBands);
