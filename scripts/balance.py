"""The balance report: plays the first N runner levels from a fresh save on K seeds with the
autoplay (headless, one process per seed, up to four side by side) and writes, under the output
folder, report.md (a table per level and the goals), balance.png (win rate and duration
over the level number) and the raw run lines, seed_<s>.log.

Run through scripts/balance, which installs what is missing and builds the release preset:
    scripts/balance [--levels N] [--seeds K] [--out DIR] [--jobs J] [--assets DIR] [--binary PATH]

A level's figures, over the seeds: the share of runs won; the run's game time (mean and
standard deviation, from the first tap to the finish line or the block that stopped the
car); the coins the car picked up; the currency the level earned (the game over reward as
paid, with its multiplier, plus the coins' currency); the upgrades bought in the popup
after it; the car and weapon level the car ended the run with. Drag races (from level 10)
are counted apart and not in the level figures."""
import argparse, concurrent.futures, os, re, shutil, statistics, subprocess, sys, tempfile

RUNNER = re.compile(
    r"level (\d+) \(Levels/Level_(\w+)\): (won|lost), reward (\d+) x(\d+), "
    r"currency (\d+) -> (\d+), upgrades bought: ([^;]+); gates: [^;]+; "
    r"coins picked up (\d+), currency from coins (\d+), blocks destroyed \d+; "
    r"pieces: [^;]+; final stats: speed \d+, range \d+, weapon (\d+), car (\d+); "
    r"run time ([\d.]+) s$")
DRAG = re.compile(r"level (\d+), drag race (\d+) \(.*\): (won|lost),")

GOALS = {"win_rate": (0.65, 0.90), "lowest_level": 0.40, "duration": (20.0, 45.0),
         "upgrades_per_level": 0.5}


def parse_args():
    parser = argparse.ArgumentParser(description="Balance report of the runner levels.")
    parser.add_argument("--levels", type=int, default=40, help="runner levels per seed")
    parser.add_argument("--seeds", type=int, default=5, help="seeds 1 … K")
    parser.add_argument("--out", default="build/balance", help="folder of the report")
    parser.add_argument("--binary", default="build/release/brisa", help="the game binary")
    parser.add_argument("--jobs", type=int, default=4, help="autoplays at once")
    parser.add_argument("--assets", help="play this assets folder instead of the shipped one")
    return parser.parse_args()


def play_seed(binary, seed, levels, out, assets=None):
    """One autoplay from a fresh save, read until it has reported `levels` runner levels:
    (runner records, drag race results)."""
    data = tempfile.mkdtemp(prefix=f"brisa-balance-{seed}-")
    # Drag races count among --levels too; twice the runner levels is a generous bound.
    command = [binary, "--headless", "--autoplay", "--levels", str(2 * levels),
               "--seed", str(seed), "--data-dir", data] + (["--assets", assets] if assets else [])
    runner, drag = [], []
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True) as process, \
            open(os.path.join(out, f"seed_{seed}.log"), "w") as log:
        for line in process.stdout:
            log.write(line)
            if match := RUNNER.match(line.strip()):
                runner.append(record(match))
            elif match := DRAG.match(line.strip()):
                drag.append(match.group(3) == "won")
            if len(runner) >= levels:
                break
        process.kill()
    shutil.rmtree(data, ignore_errors=True)
    if len(runner) < levels:
        sys.exit(f"seed {seed}: only {len(runner)} of {levels} levels were reported "
                 f"(see {out}/seed_{seed}.log)")
    return runner, drag


def play(binary, seeds, levels, out, jobs, assets=None):
    """{seed: runner records}, {seed: drag race results}, the seeds `jobs` at a time."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        results = dict(zip(seeds, pool.map(lambda seed: play_seed(binary, seed, levels, out, assets),
                                           seeds)))
    return ({seed: r for seed, (r, _) in results.items()},
            {seed: d for seed, (_, d) in results.items()})


def record(match):
    upgrades = match.group(8).strip()
    return {"level": int(match.group(1)), "name": match.group(2), "won": match.group(3) == "won",
            "paid": int(match.group(7)) - int(match.group(6)),
            "coins": int(match.group(9)), "coin_currency": int(match.group(10)),
            "upgrades": 0 if upgrades == "none" else len(upgrades.split(",")),
            "weapon": int(match.group(11)), "car": int(match.group(12)),
            "seconds": float(match.group(13))}


def per_level(runner, levels):
    rows = []
    for number in range(1, levels + 1):
        runs = [next(r for r in records if r["level"] == number) for records in runner.values()]
        times = [r["seconds"] for r in runs]
        rows.append({
            "level": number, "name": runs[0]["name"],
            "win_rate": sum(r["won"] for r in runs) / len(runs),
            "seconds": statistics.mean(times),
            "spread": statistics.pstdev(times) if len(times) > 1 else 0.0,
            "shortest": min(times), "longest": max(times),
            "coins": statistics.mean(r["coins"] for r in runs),
            "earned": statistics.mean(r["paid"] + r["coin_currency"] for r in runs),
            "upgrades": statistics.mean(r["upgrades"] for r in runs),
            "car": statistics.mean(r["car"] for r in runs),
            "weapon": statistics.mean(r["weapon"] for r in runs),
        })
    return rows


def goals(rows, runner):
    runs = [r for records in runner.values() for r in records]
    overall = sum(r["won"] for r in runs) / len(runs)
    lowest = min(rows, key=lambda row: row["win_rate"])
    level_one = rows[0]["win_rate"]
    short = min(rows, key=lambda row: row["seconds"])
    long = max(rows, key=lambda row: row["seconds"])
    upgrades = sum(r["upgrades"] for r in runs) / len(runs)
    low, high = GOALS["duration"]
    checks = [
        ("level 1 always won by a new player (no upgrade is owned before its popup)",
         level_one == 1.0, f"{level_one:.0%}"),
        (f"overall win rate {GOALS['win_rate'][0]:.0%}–{GOALS['win_rate'][1]:.0%}",
         GOALS["win_rate"][0] <= overall <= GOALS["win_rate"][1], f"{overall:.1%}"),
        (f"no level below {GOALS['lowest_level']:.0%}", lowest["win_rate"] >= GOALS["lowest_level"],
         f"lowest {lowest['win_rate']:.0%} (level {lowest['level']}, {lowest['name']})"),
        (f"mean duration {low:.0f}–{high:.0f} s on every level",
         low <= short["seconds"] and long["seconds"] <= high,
         f"{short['seconds']:.1f} s (level {short['level']}) to {long['seconds']:.1f} s "
         f"(level {long['level']})"),
        ("at least one upgrade bought every two levels", upgrades >= GOALS["upgrades_per_level"],
         f"{upgrades:.2f} per level"),
    ]
    every_run = (min(r["seconds"] for r in runs), max(r["seconds"] for r in runs))
    return checks, overall, every_run


def write_report(out, rows, checks, overall, every_run, drag, levels, seeds):
    races = [won for results in drag.values() for won in results]
    lines = [f"# Balance report: {levels} runner levels on {len(seeds)} seeds", "",
             f"Seeds {', '.join(map(str, seeds))}, each from a fresh save, played by the "
             "autoplay headless. Duration is game time from the first tap to the run's end.", "",
             "## Goals", "", "| goal | met | figure |", "|---|---|---|"]
    for text, met, figure in checks:
        lines.append(f"| {text} | {'yes' if met else 'NO'} | {figure} |")
    lines += ["", f"Overall win rate {overall:.1%}; every single run lasted "
              f"{every_run[0]:.1f}–{every_run[1]:.1f} s; drag races: {len(races)}, "
              f"{sum(races)} won.", "", "## Levels", "",
              "| # | level | win rate | duration mean (s) | spread (s) | coins picked up | "
              "currency earned | upgrades bought | car level | weapon level |",
              "|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|"]
    for row in rows:
        lines.append(f"| {row['level']} | {row['name']} | {row['win_rate']:.0%} | "
                     f"{row['seconds']:.1f} | {row['spread']:.1f} | {row['coins']:.1f} | "
                     f"{row['earned']:.0f} | {row['upgrades']:.1f} | {row['car']:.1f} | "
                     f"{row['weapon']:.1f} |")
    lines += ["", "![win rate and duration](balance.png)", ""]
    with open(os.path.join(out, "report.md"), "w") as report:
        report.write("\n".join(lines))


def write_chart(out, rows):
    os.environ.setdefault("MPLBACKEND", "Agg")
    import matplotlib.pyplot as plt
    numbers = [row["level"] for row in rows]
    figure, (rate_axis, time_axis) = plt.subplots(2, 1, figsize=(12, 7), sharex=True)
    rate_axis.bar(numbers, [100 * row["win_rate"] for row in rows], color="#1E88E5")
    rate_axis.axhline(100 * GOALS["lowest_level"], color="#FB8C00", linestyle="--", linewidth=1,
                      label=f"lowest a level may reach ({GOALS['lowest_level']:.0%})")
    rate_axis.set_ylabel("win rate (%)")
    rate_axis.set_ylim(0, 105)
    rate_axis.legend(loc="lower left", fontsize=8)
    rate_axis.set_title("Runner levels: win rate and duration by level")
    time_axis.errorbar(numbers, [row["seconds"] for row in rows],
                       yerr=[row["spread"] for row in rows], color="#37474F", marker="o",
                       markersize=4, capsize=2, label="duration, mean ± spread")
    time_axis.axhspan(*GOALS["duration"], color="#1E88E5", alpha=0.12,
                      label=f"goal {GOALS['duration'][0]:.0f}–{GOALS['duration'][1]:.0f} s")
    time_axis.set_ylabel("duration (s of game time)")
    time_axis.set_ylim(0, max(60, max(row["longest"] for row in rows) + 5))
    time_axis.legend(loc="lower left", fontsize=8)
    time_axis.set_xticks(numbers)
    time_axis.set_xticklabels([f"{row['level']} {row['name']}" for row in rows], rotation=90,
                              fontsize=7)
    time_axis.set_xlabel("level")
    figure.tight_layout()
    figure.savefig(os.path.join(out, "balance.png"), dpi=110)
    plt.close(figure)


def main():
    args = parse_args()
    os.makedirs(args.out, exist_ok=True)
    seeds = list(range(1, args.seeds + 1))
    runner, drag = play(args.binary, seeds, args.levels, args.out, args.jobs, args.assets)
    rows = per_level(runner, args.levels)
    checks, overall, every_run = goals(rows, runner)
    write_report(args.out, rows, checks, overall, every_run, drag, args.levels, seeds)
    write_chart(args.out, rows)
    for text, met, figure in checks:
        print(f"{'ok  ' if met else 'MISS'} {text}: {figure}")
    print(f"report: {os.path.join(args.out, 'report.md')}, chart: "
          f"{os.path.join(args.out, 'balance.png')}")


if __name__ == "__main__":
    main()
