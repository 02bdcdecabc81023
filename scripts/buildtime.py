"""Runs the build and the tests of scripts/buildtime and prints what they cost."""
import os
import resource
import subprocess
import sys
import time

cpus, cores, build, work = sys.argv[1:5]


def session_rss(sid):
    """Resident memory of all processes of one session, in bytes."""
    total = 0
    for pid in os.listdir('/proc'):
        if not pid.isdigit():
            continue
        try:
            with open(f'/proc/{pid}/stat') as f:
                fields = f.read().rsplit(')', 1)[1].split()
            if int(fields[3]) != sid:
                continue
            with open(f'/proc/{pid}/statm') as f:
                total += int(f.read().split()[1]) * os.sysconf('SC_PAGE_SIZE')
        except (OSError, IndexError, ValueError):
            pass
    return total


def run(cmd, log, cwd=None):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    peak = 0
    with open(log, 'w') as out:
        p = subprocess.Popen(['taskset', '-c', cpus] + cmd, stdout=out, stderr=subprocess.STDOUT,
                             cwd=cwd, start_new_session=True)
        while p.poll() is None:
            peak = max(peak, session_rss(p.pid))
            time.sleep(0.5)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (p.returncode, time.monotonic() - start, after.ru_utime - before.ru_utime,
            after.ru_stime - before.ru_stime, peak)


rc, wall, user, sys_, peak = run(['cmake', '--build', build, '--parallel', cores],
                                 f'{work}/build.log')
if rc:
    print(open(f'{work}/build.log').read()[-5000:])
    sys.exit(rc)
trc, twall, _, _, _ = run(['ctest', '--parallel', cores, '--output-on-failure'],
                          f'{work}/test.log', build)
print(''.join(open(f'{work}/test.log').readlines()[-8:]), end='')
print(f"cores: {cores}")
print(f"build wall: {wall / 60:.1f} min, CPU: {(user + sys_) / 60:.1f} min "
      f"(user {user / 60:.1f}, system {sys_ / 60:.1f}), peak memory {peak / 2**30:.1f} GB")
print(f"tests wall: {twall / 60:.1f} min; build + tests: {(wall + twall) / 60:.1f} min")
rows = {}
for line in open(f'{build}/.ninja_log'):
    if line.startswith('#'):
        continue
    b, e, _, out, _ = line.rstrip('\n').split('\t')
    rows[out] = (int(e) - int(b)) / 1000
print("most expensive steps (s):")
for out, t in sorted(rows.items(), key=lambda r: -r[1])[:10]:
    print(f"  {t:7.1f}  {out}")
sys.exit(trc)
