# Qingming (solar longitude 15 deg) day in Beijing time, 1901..2099, from swetest (Swiss Ephemeris).
import subprocess
out = {}
for y in range(1901, 2100):
    # longitudes at 00:00 UTC+8 of April 2..7 = 16:00 UT of April 1..6
    r = subprocess.run(['swetest', f'-b1.4.{y}', '-ut16:00', '-p0', '-fl', '-head', '-n6', '-s1'], capture_output=True, text=True).stdout.split()
    lon = [float(v) for v in r]
    for i in range(5):
        if lon[i] < 15 <= lon[i + 1]:
            day = 2 + i
            close = min(abs(lon[i]-15), abs(lon[i+1]-15)) < 0.002
            out[y] = (day, close)
    assert y in out
for y, (d, c) in out.items():
    print(y, d, '*' if c else '')
