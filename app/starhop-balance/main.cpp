// starhop-balance [--voyages N] [--jobs J] [--first-seed S]: the balance
// report. Plays N seeded voyages with the autoplay pilot, careful and
// careless, at every difficulty (the same seeds in every column), on J worker
// processes, and writes the report in Markdown to standard output: how often
// each wins, how far it gets, what ends its voyages, and its money and food
// hop by hop. Progress goes to standard error.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "play/BalanceVoyage.h"
#include "scenes/content/Tuning.h"

namespace starhop {
namespace {

// One column of the report: a difficulty paired with a pilot style. Its position in Columns() is
// the number that Line writes and by which Report groups the voyages.
struct Column {
    Difficulty::Level level;
    DemoPilot::Style style;
};

// The list is built on the first call and keeps its order for good. Work turns a voyage number
// into an index here, and Report uses the same index for its headings, so the order fixes both who
// plays what and how the tables read.
const std::vector<Column>& Columns() {
    using L = Difficulty::Level;
    using S = DemoPilot::Style;
    static const std::vector<Column> columns = {{L::Relaxed, S::Careful}, {L::Relaxed, S::Careless},
                                                {L::Standard, S::Careful}, {L::Standard, S::Careless},
                                                {L::Hard, S::Careful},    {L::Hard, S::Careless}};
    return columns;
}

std::string NameOf(const Column& column) {
    return Difficulty::Name(column.level) + (column.style == DemoPilot::Style::Careful ? ", careful" : ", careless");
}

struct Settings {
    int voyages = 100, jobs = 4;
    std::uint64_t firstSeed = 1;
};

// Accepts a decimal number only if it uses up the whole text: "12x" fails because strtol stops at
// the x, and "" because it reads nothing. A number too large for long comes back as LONG_MAX and
// fails the range test as long as `high` is below that.
std::optional<long> Number(const char* text, long low, long high) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < low || value > high) return std::nullopt;
    return value;
}

// Arguments come in pairs of flag and value, so the loop takes two at a time. When a flag is
// repeated the last value stands. A command line that cannot be used has been reported to standard
// error by the time this returns nothing.
std::optional<Settings> Parse(int argc, char** argv) {
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "starhop-balance: %s needs a value\n", flag.c_str());
            return std::nullopt;
        }
        const char* text = argv[++i];
        std::optional<long> value;
        // Each condition also stores the parsed value. When Number refuses it, the chain runs on
        // to the last branch, so "--jobs 0" gets the same usage message as an unknown flag.
        if (flag == "--voyages" && (value = Number(text, 1, 100000))) settings.voyages = static_cast<int>(*value);
        else if (flag == "--jobs" && (value = Number(text, 1, 256))) settings.jobs = static_cast<int>(*value);
        else if (flag == "--first-seed" && (value = Number(text, 0, 1L << 40))) settings.firstSeed = *value;
        else {
            std::fprintf(stderr, "starhop-balance: '%s %s' is not understood\n"
                                 "usage: starhop-balance [--voyages N] [--jobs J] [--first-seed S]\n",
                         flag.c_str(), text);
            return std::nullopt;
        }
    }
    return settings;
}

// One voyage as a worker writes it: column, seed, finished, won, hops, what
// it was lost to, then money, fuel and food at departure and at each hop.
std::string Line(int column, std::uint64_t seed, const VoyageCourse& course) {
    std::ostringstream line;
    // ReadLine splits the line at spaces, so this field must be exactly one word. An empty cause
    // would vanish and the first supplies would be read in its place, hence the dash; "fuel and
    // crew" would count as three fields, hence "both".
    line << column << ' ' << seed << ' ' << course.finished << ' ' << course.won << ' ' << course.hops << ' '
         << (course.lostTo.empty() ? "-" : course.lostTo == "fuel and crew" ? "both" : course.lostTo);
    // The three numbers are joined by commas without spaces, so each hop is a single word for
    // ReadLine.
    for (const VoyageCourse::Supplies& s : course.byHop) line << ' ' << s.money << ',' << s.fuel << ',' << s.food;
    return line.str() + "\n";
}

// What the parent knows of a voyage, read back from a worker's line. The first entry of byHop is
// the departure, and lostTo holds the word as Line wrote it, with "-" for a voyage lost to
// nothing.
struct Voyage {
    int column = 0;
    std::uint64_t seed = 0;
    bool finished = false, won = false;
    int hops = 0;
    std::string lostTo;
    std::vector<VoyageCourse::Supplies> byHop;
};

// The reverse of Line. A missing fixed field or a malformed hop refuses the whole line, while a
// line with no hops is accepted and leaves byHop empty.
std::optional<Voyage> ReadLine(const std::string& text) {
    std::istringstream in(text);
    Voyage voyage;
    if (!(in >> voyage.column >> voyage.seed >> voyage.finished >> voyage.won >> voyage.hops >> voyage.lostTo))
        return std::nullopt;
    for (std::string item; in >> item;) {
        VoyageCourse::Supplies s;
        // sscanf returns how many numbers it converted, so an item such as "500,0.75" gives 2 and
        // is refused.
        if (std::sscanf(item.c_str(), "%d,%f,%f", &s.money, &s.fuel, &s.food) != 3) return std::nullopt;
        voyage.byHop.push_back(s);
    }
    return voyage;
}

// The worker's share: every voyage whose number leaves `worker` over `jobs`.
void Work(const Settings& settings, int worker, std::FILE* out) {
    engine::Log::SetEcho(false);
    const int total = settings.voyages * static_cast<int>(Columns().size());
    // Voyages are numbered column by column, and stepping by `jobs` deals them out so that no two
    // workers share one. With 100 voyages, 4 jobs and first seed 1, worker 1 plays 1, 5, 9 and so
    // on; its number 205 is column 2 with seed 6.
    for (int n = worker; n < total; n += settings.jobs) {
        const int column = n / settings.voyages;
        const std::uint64_t seed = settings.firstSeed + n % settings.voyages;
        const VoyageCourse course = PlayBalanceVoyage(Columns()[column].level, Columns()[column].style, seed);
        std::fputs(Line(column, seed, course).c_str(), out);
        // Flushed after each voyage so that the parent's progress count sees it now and not when
        // the buffer fills up.
        std::fflush(out);
    }
}

// The lines a worker has written so far. Read with pread, which leaves the
// file's offset alone: the worker shares it and writes at it.
int Lines(std::FILE* file) {
    int lines = 0;
    char buffer[4096];
    off_t at = 0;
    // Each call counts again from the start of the file, so nothing has to be kept between calls.
    // Only newlines count, which leaves out a line that is still being written. The loop ends at
    // the end of the file or on a read error.
    for (ssize_t n; (n = pread(fileno(file), buffer, sizeof buffer, at)) > 0; at += n)
        lines += static_cast<int>(std::count(buffer, buffer + n, '\n'));
    return lines;
}

// Sorts its own copy, so the caller's order is kept. The list must not be empty. An even count
// gives the upper of the two middle values: 1, 2, 3, 4 gives 3.
template <class T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Rounds to the nearest whole percent by adding half the divisor first: 1 of 3 gives 101 / 3 = 33,
// and 2 of 3 gives 201 / 3 = 67. `whole` must not be zero.
std::string Percent(int part, int whole) { return std::to_string((100 * part + whole / 2) / whole) + "%"; }

void Report(const Settings& settings, const std::vector<Voyage>& voyages) {
    const std::size_t columns = Columns().size();
    std::printf("# Balance\n\n");
    std::printf("Made by `scripts/balance.sh %d` (`starhop-balance --voyages %d --first-seed %llu`): the autoplay\n"
                "pilot plays seeds %llu to %llu headless at every difficulty, careful and careless, from the main\n"
                "menu to the voyage's end. The careful pilot reads the map, tops the tanks up, cures the sick,\n"
                "dodges rocks and hunts; the careless one forgets every other store and shops at the rest only\n"
                "with the fuel gauge under half, for a little fuel and no food, cures nobody, declines every hunt,\n"
                "sits still among the rocks and picks planets without reading them. The same seeds play in every column.\n"
                "The suite plays a few of these voyages (tests/play/FairnessTest.cpp); this report is too long for it.\n\n",
                settings.voyages, settings.voyages, static_cast<unsigned long long>(settings.firstSeed),
                static_cast<unsigned long long>(settings.firstSeed),
                static_cast<unsigned long long>(settings.firstSeed + settings.voyages - 1));

    std::printf("What each difficulty scales (Standard is the content as it stands):\n\n"
                "| | store prices | what events take | asteroid launches |\n|---|---|---|---|\n");
    for (Difficulty::Level level : {Difficulty::Level::Relaxed, Difficulty::Level::Standard, Difficulty::Level::Hard})
        std::printf("| %s | ×%.2g | ×%.2g | ×%.2g |\n", Difficulty::Name(level).c_str(), Difficulty::PriceScale(level),
                    Difficulty::CostScale(level), Difficulty::PaceScale(level));
    std::printf("\n");

    // The pointers refer into `voyages`, which must stay unchanged while `by` is used. Each column
    // keeps the incoming order, so the sort in Run is what puts its seeds in rising order.
    std::vector<std::vector<const Voyage*>> by(columns);
    for (const Voyage& v : voyages) by[v.column].push_back(&v);

    std::printf("| | voyages | won | hops reached (median) | lost to fuel | lost to the crew | lost to both | "
                "unfinished |\n|---|---|---|---|---|---|---|---|\n");
    for (std::size_t c = 0; c < columns; ++c) {
        int won = 0, fuel = 0, crew = 0, both = 0, unfinished = 0;
        std::vector<int> hops;
        for (const Voyage* v : by[c]) {
            // The comparisons add 0 or 1. A voyage whose lostTo is "-" adds to none of the three
            // causes.
            won += v->won;
            unfinished += !v->finished;
            fuel += v->lostTo == "fuel";
            crew += v->lostTo == "crew";
            both += v->lostTo == "both";
            hops.push_back(v->hops);
        }
        const int n = static_cast<int>(by[c].size());
        // Percent would divide by zero and Median would read from an empty list.
        if (n == 0) continue;
        std::printf("| %s | %d | %s | %d | %s | %s | %s | %s |\n", NameOf(Columns()[c]).c_str(), n,
                    Percent(won, n).c_str(), Median(hops), Percent(fuel, n).c_str(), Percent(crew, n).c_str(),
                    Percent(both, n).c_str(), Percent(unfinished, n).c_str());
    }

    // The targets the numbers are tuned to.
    auto share = [&](Difficulty::Level level, DemoPilot::Style style, bool won) {
        // Finds the one matching column and gives the percentage of its voyages whose `won` equals
        // the wanted value. Asking for false therefore counts every voyage without a win,
        // unfinished ones included. A column with no voyages gives 0.
        for (std::size_t c = 0; c < columns; ++c)
            if (Columns()[c].level == level && Columns()[c].style == style && !by[c].empty()) {
                int count = 0;
                for (const Voyage* v : by[c]) count += v->won == won;
                return 100.0 * count / static_cast<double>(by[c].size());
            }
        return 0.0;
    };
    using L = Difficulty::Level;
    using S = DemoPilot::Style;
    struct Target {
        const char* what;
        double share, atLeast;
    };
    const Target targets[] = {
        {"the careful pilot wins Standard", share(L::Standard, S::Careful, true), 80.0},
        {"the careless pilot loses Standard", share(L::Standard, S::Careless, false), 50.0},
        {"the careful pilot wins Hard", share(L::Hard, S::Careful, true), 25.0},
    };
    std::printf("\n## Targets\n\n| target | at least | measured | |\n|---|---|---|---|\n");
    // The unrounded share decides, while the table prints whole percents: 79.6 against a target of
    // 80 shows as 80% and is still "missed".
    for (const Target& t : targets)
        std::printf("| %s | %.0f%% | %.0f%% | %s |\n", t.what, t.atLeast, t.share, t.share >= t.atLeast ? "met" : "missed");

    // A voyage that neither wins nor loses in the frames it is given has
    // stalled: the seeds to look at first.
    for (std::size_t c = 0; c < columns; ++c) {
        std::string seeds;
        for (const Voyage* v : by[c])
            if (!v->finished) seeds += (seeds.empty() ? "" : ", ") + std::to_string(v->seed);
        if (!seeds.empty()) std::printf("\nUnfinished, %s: seed %s.\n", NameOf(Columns()[c]).c_str(), seeds.c_str());
    }

    std::printf("\n## Money and food, hop by hop\n\n"
                "Medians over the voyages that charted the hop (how many did, in brackets): money in dollars,\n"
                "food in percent, as the hop is charted on the map (hop 0: at departure).\n\n| hop |");
    for (std::size_t c = 0; c < columns; ++c) std::printf(" %s |", NameOf(Columns()[c]).c_str());
    std::printf("\n|---|");
    for (std::size_t c = 0; c < columns; ++c) std::printf("---|");
    std::printf("\n");
    // Row 0 is the departure, so the table has one row more than there are hops.
    for (int hop = 0; hop <= tuning::kHops; ++hop) {
        std::printf("| %d |", hop);
        for (std::size_t c = 0; c < columns; ++c) {
            std::vector<int> money;
            std::vector<float> food;
            // A voyage that ended early has no entry for later hops. One with three entries counts
            // in rows 0, 1 and 2 only, so the number in brackets can shrink down the table.
            for (const Voyage* v : by[c])
                if (static_cast<int>(v->byHop.size()) > hop) {
                    money.push_back(v->byHop[hop].money);
                    food.push_back(v->byHop[hop].food);
                }
            // The cast cuts the food median down to a whole number, so 74.9 prints as 74.
            if (money.empty()) std::printf(" — |");
            else std::printf(" $%d, %d%% (%zu) |", Median(money), static_cast<int>(Median(food)), money.size());
        }
        std::printf("\n");
    }
}

// Starts the workers, waits for them, then reads their files back and prints the report. The
// report is printed only when every worker ended well and every line could be read; otherwise the
// result is 1.
int Run(const Settings& settings) {
    const int total = settings.voyages * static_cast<int>(Columns().size());
    // Work still steps by settings.jobs. With more jobs than voyages each worker then plays just
    // the voyage that has its own number, so starting `total` workers covers them all.
    const int jobs = std::min(settings.jobs, total);
    std::vector<std::FILE*> outputs;
    std::vector<pid_t> workers;
    for (int worker = 0; worker < jobs; ++worker) {
        // Opened before the fork, so that parent and child hold the same open file. The system
        // removes it once it is closed.
        std::FILE* out = std::tmpfile();
        if (!out) {
            std::perror("starhop-balance: a temporary file");
            return 1;
        }
        // Text still waiting in a stdio buffer would be copied into the child by fork and could be
        // written twice.
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid < 0) {
            std::perror("starhop-balance: fork");
            return 1;
        }
        if (pid == 0) {
            Work(settings, worker, out);
            std::fclose(out);
            // Leaves without running the exit handlers or flushing the streams inherited from the
            // parent. The worker's own file is closed first for that reason.
            _exit(0);
        }
        outputs.push_back(out);
        workers.push_back(pid);
    }

    int failed = 0, shownTenth = 0;
    for (std::size_t running = workers.size(); running > 0;) {
        sleep(1);
        for (pid_t& pid : workers) {
            int status = 0;
            // A worker that has been collected has its pid set to 0 and is skipped from then on;
            // waitpid given 0 would ask about any child in the process group. WNOHANG keeps the
            // check from blocking on a worker still at play.
            if (pid > 0 && waitpid(pid, &status, WNOHANG) == pid) {
                pid = 0;
                --running;
                // Death by a signal counts as a failure, as does an exit status other than 0.
                failed += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }
        }
        int done = 0;
        for (std::FILE* out : outputs) done += Lines(out);
        // Prints when another tenth is complete, and once more when the last worker has ended.
        // With 600 voyages, 59 done gives tenth 0 and 60 gives tenth 1.
        if (10 * done / total > shownTenth || running == 0) {
            shownTenth = 10 * done / total;
            std::fprintf(stderr, "starhop-balance: %d of %d voyages played\n", done, total);
        }
    }
    if (failed > 0) {
        std::fprintf(stderr, "starhop-balance: %d worker%s failed\n", failed, failed == 1 ? "" : "s");
        return 1;
    }

    std::vector<Voyage> voyages;
    for (std::FILE* out : outputs) {
        // The file offset is shared with the worker, whose writing left it at the end.
        std::rewind(out);
        char buffer[4096];
        // fgets hands over one line at a time as long as the line fits in the buffer; a longer one
        // would arrive in pieces.
        while (std::fgets(buffer, sizeof buffer, out)) {
            const std::optional<Voyage> voyage = ReadLine(buffer);
            if (!voyage) {
                std::fprintf(stderr, "starhop-balance: a worker wrote a line that does not read: %s", buffer);
                return 1;
            }
            voyages.push_back(*voyage);
        }
        std::fclose(out);
    }
    // The files hold the voyages in an order that depends on the number of jobs. Sorting by column
    // and then seed makes the report independent of it.
    std::sort(voyages.begin(), voyages.end(),
              [](const Voyage& a, const Voyage& b) { return std::tie(a.column, a.seed) < std::tie(b.column, b.seed); });
    Report(settings, voyages);
    return 0;
}

}  // namespace
}  // namespace starhop

// The exit status is 0 for a printed report, 1 for a run that failed and 2 for a command line that
// was not understood.
int main(int argc, char** argv) {
    const std::optional<starhop::Settings> settings = starhop::Parse(argc, argv);
    return settings ? starhop::Run(*settings) : 2;
}
