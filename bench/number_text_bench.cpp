// The result texts of a state, and the general number text against the C
// library's "%.9G" on the same inputs: the values the lists can produce, and
// random values of every magnitude. Then reading a typed value and finding
// the colours for a value, as the value search does on every key.
#include "colour_search.h"
#include "result_summary.h"
#include "result_texts.h"
#include "rtl/float_text.h"
#include "value_reading.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

using namespace cromohm;

namespace {

std::vector<ResistorState> reachableStates()
{
    std::vector<ResistorState> states;
    for (int first = 0; first < 10; ++first) {
        for (int second = 0; second < 10; ++second) {
            for (int multiplier = 0; multiplier < 9; ++multiplier) {
                ResistorState state;
                select(state, Band::First, first);
                select(state, Band::Second, second);
                select(state, Band::Multiplier, multiplier);
                select(state, Band::Tolerance, (first + second) % 5);
                states.push_back(state);
            }
        }
    }
    return states;
}

// Ohms, kilohms and megohms of every reachable state.
const std::vector<long double>& listValues()
{
    static const std::vector<long double> values = [] {
        std::vector<long double> v;
        for (const auto& state : reachableStates()) {
            const long double ohms = resistance(state);
            v.insert(v.end(), {ohms, ohms * 0.001L, ohms * 0.000001L});
        }
        return v;
    }();
    return values;
}

// Finite values spread evenly over the binary exponents of the format.
const std::vector<long double>& allMagnitudes()
{
    static const std::vector<long double> values = [] {
        std::mt19937_64 random(7);
        std::uniform_int_distribution<int> exponent(-16400, 16380);
        std::vector<long double> v;
        while (v.size() < 4096) {
            const long double x = std::ldexp(static_cast<long double>(random() | 1ULL << 63), exponent(random) - 63);
            if (std::isfinite(x))
                v.push_back(x);
        }
        return v;
    }();
    return values;
}

void ours(benchmark::State& state, const std::vector<long double>& values)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloatToStrF(values[i], ffGeneral, 9, 3, "."));
        i = (i + 1) % values.size();
    }
}

void library(benchmark::State& state, const std::vector<long double>& values)
{
    char buffer[64];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.9LG", values[i]));
        benchmark::ClobberMemory();
        i = (i + 1) % values.size();
    }
}

void libraryDouble(benchmark::State& state, const std::vector<long double>& values)
{
    char buffer[64];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.9G", static_cast<double>(values[i])));
        benchmark::ClobberMemory();
        i = (i + 1) % values.size();
    }
}

void BM_ResultTexts(benchmark::State& state)
{
    const auto states = reachableStates();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(resultTexts(states[i], ","));
        i = (i + 1) % states.size();
    }
}

void BM_ReadValue(benchmark::State& state)
{
    static const std::vector<std::string_view> typed{
        "4K7", "470", "2,2M", "0R47", "4.7 k\xCE\xA9", "10 ohm", "4k7 \xC2\xB1\x35 %", "1m", "4,75k"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(readValue(typed[i], ","));
        i = (i + 1) % typed.size();
    }
}

void BM_SearchColours(benchmark::State& state)
{
    std::vector<ExactValue> values;
    for (const auto& resistor : reachableStates())
        values.push_back(nominalValue(resistor));
    values.push_back({475, 1}); // four bands cannot show it: the nearest E24 value is searched
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(searchColours(values[i], ","));
        i = (i + 1) % values.size();
    }
}

} // namespace

BENCHMARK(BM_ReadValue);
BENCHMARK(BM_SearchColours);
BENCHMARK(BM_ResultTexts);
BENCHMARK_CAPTURE(ours, list_values, listValues());
BENCHMARK_CAPTURE(library, list_values, listValues());
BENCHMARK_CAPTURE(libraryDouble, list_values, listValues());
BENCHMARK_CAPTURE(ours, all_magnitudes, allMagnitudes());
BENCHMARK_CAPTURE(library, all_magnitudes, allMagnitudes());
