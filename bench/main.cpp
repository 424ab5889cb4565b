/*
 * Runs the registered benchmarks and holds the median of each measurement against that of its
 * reference. Figures add themselves to a shared list as they are constructed, and refer to
 * benchmarks and counters by name. The reporter gathers samples under the same names while the
 * runs come in, and joins the two at the end. Started with the child argument, the program shows
 * the empty window instead.
 */
#include "Figure.h"
#include "Launch.h"
#include "support/Sandbox.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace bench {

Figure::Figure(std::string title, std::string measured, std::string reference, double limit, std::string unit)
    : title(std::move(title))
    , measured(std::move(measured))
    , reference(std::move(reference))
    , limit(limit)
    , unit(std::move(unit))
{
    // Stores a copy, so the list does not depend on the lifetime of the object that registered
    // itself.
    all().push_back(*this);
}

std::vector<Figure>& Figure::all()
{
    // Local to the function, so that it exists for the first figure, whichever source file's
    // globals are initialised first.
    static std::vector<Figure> figures;
    return figures;
}

namespace {

/// Prints the usual rows, then each figure beside its reference. Of several repetitions the median counts: the
/// machine is shared, and a lucky run says as little as an unlucky one.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    FigureReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as the mean, which must
            // not count as samples.
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            // The bare name, without suffixes such as the iteration count, so that figures can use
            // it as it was registered.
            const std::string& name = run.run_name.function_name;
            // From seconds for the whole run to milliseconds for one iteration: 0.6 s over 3
            // iterations gives 200.
            samples_[name].push_back(run.real_accumulated_time * 1000 / static_cast<double>(run.iterations));
            for (const auto& [counter, value] : run.counters)
                samples_[name + '/' + counter].push_back(value);
        }
    }

    void Finalize() override
    {
        for (auto& [name, samples] : samples_) {
            std::ranges::sort(samples);
            const std::size_t middle = samples.size() / 2;
            // With an even count, the mean of the middle two: 1, 2, 4, 9 gives (2 + 4) / 2 = 3.
            medians_[name] = samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
        }
        std::printf("\n%-52s %13s %13s %7s %7s\n", "Figure", "measured", "reference", "ratio", "limit");
        for (const Figure& figure : Figure::all()) {
            // A benchmark that was filtered out or failed has no median, and its figures are left
            // out.
            if (medians_.contains(figure.measured) && medians_.contains(figure.reference))
                print(figure);
        }
    }

private:
    void print(const Figure& figure) const
    {
        const double measured = medians_.at(figure.measured);
        const double reference = medians_.at(figure.reference);
        const double ratio = measured / reference;
        const char* unit = figure.unit.c_str();
        std::printf("%-52s %9.3f %-3s %9.3f %-3s %7.2f %7.2f  %s\n", figure.title.c_str(), measured, unit, reference,
                    unit, ratio, figure.limit, ratio <= figure.limit ? "met" : "MISSED");
    }

    std::map<std::string, std::vector<double>> samples_;
    // One entry is there from the start with a median of 1: a figure that refers to it has its
    // measured value as its ratio, which the limit then bounds directly.
    std::map<std::string, double> medians_{{"", 1}};
};

} // namespace

} // namespace bench

int main(int argc, char** argv)
{
    // Comes before either application object is constructed, since Qt chooses its platform at that
    // point.
    test::useHeadlessPlatform();
    if (argc == 2 && std::string_view(argv[1]) == bench::CHILD_WINDOW)
        return bench::showEmptyWindow(argc, argv);
    // Repetitions interleaved at random, so that a burst of load elsewhere falls on both sides of a figure.
    std::vector<char*> arguments(argv, argv + argc);
    // Named variables, because the argument list holds pointers into them.
    std::string repetitions = "--benchmark_repetitions=5";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    // A repetition count from the command line replaces both defaults, the interleaving too.
    if (std::ranges::none_of(arguments,
                             [](std::string_view argument) { return argument.starts_with("--benchmark_repetitions"); }))
        arguments.insert(arguments.begin() + 1, {repetitions.data(), interleaving.data()});
    argc = static_cast<int>(arguments.size());
    argv = arguments.data();
    // Takes out the flags that it recognises, so Qt sees only the others.
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);
    bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
