#include "strip_columns.h"

#include "lab_colour.h"

#include <algorithm>
#include <cmath>

namespace cromohm::photo {

float colourDistance(const cv::Vec3f& a, const cv::Vec3f& b, float weightOfLightness)
{
    const cv::Vec3f d = a - b;
    return std::sqrt(weightOfLightness * d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

std::vector<cv::Vec3f> columnColours(const cv::Mat& lab, const cv::Mat& mask, Rows rows, std::vector<float>& coverage)
{
    const auto top = static_cast<int>(static_cast<float>(lab.rows) * rows.from);
    const int bottom = std::max(top + 1, static_cast<int>(static_cast<float>(lab.rows) * rows.to));
    std::vector<cv::Vec3f> colours(static_cast<std::size_t>(lab.cols));
    coverage.assign(static_cast<std::size_t>(lab.cols), 0.F);
    std::vector<cv::Vec3f> column;
    for (int x = 0; x < lab.cols; ++x) {
        column.clear();
        for (int y = top; y < bottom; ++y) {
            if (mask.at<unsigned char>(y, x) != 0)
                column.push_back(lab.at<cv::Vec3f>(y, x));
        }
        coverage[static_cast<std::size_t>(x)] = static_cast<float>(column.size()) / static_cast<float>(bottom - top);
        if (column.empty())
            continue;
        std::sort(column.begin(), column.end(), [](const cv::Vec3f& a, const cv::Vec3f& b) { return a[0] < b[0]; });
        // The bright end is trimmed rounding up: glare reaches further than shadow.
        const std::size_t from = column.size() / 4;
        const std::size_t to = std::max(from + 1, column.size() * 3 / 4);
        cv::Vec3f sum(0, 0, 0);
        for (std::size_t i = from; i < to; ++i)
            sum += column[i];
        colours[static_cast<std::size_t>(x)] = sum * (1.F / static_cast<float>(to - from));
    }
    return colours;
}

cv::Vec3f commonColour(const std::vector<cv::Vec3f>& colours, int begin, int end)
{
    int bestCount = -1;
    cv::Vec3f best;
    for (int i = begin; i < end; i += 2) {
        // A lamp's reflection taken in with the body clips to white: no body is that colour.
        const cv::Vec3f& candidate = colours[static_cast<std::size_t>(i)];
        if (candidate[0] > 97.F && chroma(candidate) < 6.F)
            continue;
        // Nor is a body black, even a little tinted by the light or a band beside it:
        // wide dark bands close up would pass for it.
        if (candidate[0] < 12.F && chroma(candidate) < 15.F)
            continue;
        cv::Vec3f sum(0, 0, 0);
        int count = 0;
        for (int j = begin; j < end; ++j) {
            if (colourDistance(candidate, colours[static_cast<std::size_t>(j)]) < 6.F) {
                sum += colours[static_cast<std::size_t>(j)];
                ++count;
            }
        }
        if (count > bestCount) {
            bestCount = count;
            best = sum * (1.F / static_cast<float>(count));
        }
    }
    return best;
}

} // namespace cromohm::photo
