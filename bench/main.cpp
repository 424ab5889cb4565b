#include "Figure.h"
#include "support/Sandbox.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace bench {

Figure::Figure(std::string title, std::string measured, std::string reference, double limit)
    : title(std::move(title))
    , measured(std::move(measured))
    , reference(std::move(reference))
    , limit(limit)
{
    all().push_back(*this);
}

std::vector<Figure>& Figure::all()
{
    static std::vector<Figure> figures;
    return figures;
}

namespace {

/// Prints the usual rows, then each figure beside its reference. Of several repetitions the fastest counts.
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
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const double millis = run.real_accumulated_time * 1000 / static_cast<double>(run.iterations);
            double& fastest = millis_.try_emplace(run.run_name.function_name, millis).first->second;
            fastest = std::min(fastest, millis);
        }
    }

    void Finalize() override
    {
        std::printf("\n%-52s %12s %12s %7s %7s\n", "Figure", "measured", "reference", "ratio", "limit");
        for (const Figure& figure : Figure::all()) {
            if (millis_.contains(figure.measured) && millis_.contains(figure.reference))
                print(figure);
        }
    }

private:
    void print(const Figure& figure) const
    {
        const double measured = millis_.at(figure.measured);
        const double reference = millis_.at(figure.reference);
        const double ratio = measured / reference;
        std::printf("%-52s %9.3f ms %9.3f ms %7.2f %7.2f  %s\n", figure.title.c_str(), measured, reference, ratio,
                    figure.limit, ratio <= figure.limit ? "met" : "MISSED");
    }

    std::map<std::string, double> millis_{{"", 1}};
};

} // namespace

} // namespace bench

int main(int argc, char** argv)
{
    test::useHeadlessPlatform();
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);
    bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
