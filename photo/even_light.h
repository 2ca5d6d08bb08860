#pragma once

#include "body_finder.h"

namespace cromohm::photo {

// The body as if lit evenly along its length: where a lamp to one side, or a
// lens darker towards its corners, leaves one end of the body in shade, each
// column of the strip is brightened by as much as the body's own colour there
// is darker than where it is lit best. A body lit evenly is left as it is.
Body litEvenly(const Body& body);

} // namespace cromohm::photo
