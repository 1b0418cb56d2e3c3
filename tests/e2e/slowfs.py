#!/usr/bin/python3
"""A slow file system for the end-to-end tests, served with FUSE (Debian's python3-fuse).

    SLOWFS_DELAY=3 slowfs.py <mount point> -f

Every directory listing and every read of a file takes SLOWFS_DELAY seconds (default 3), as on
a network volume whose server is slow; looking up names and their attributes is quick. Each
slow call is logged on standard error with its path, so that a test can count the listings:
    readdir /
    read /slow.txt
With SLOWFS_HOLD=<path> and SLOWFS_RELEASE=<file>, the listing of that one directory does not
answer at all until the file exists, as a volume whose server is gone until it comes back;
when it is let go, "released <path>" is logged.
The tree is fixed:
    /slow.txt          two lines of text
    /inner/            a directory
    /inner/deep.txt    one line
"""

import errno
import os
import stat
import sys
import time

import fuse

fuse.fuse_python_api = (0, 2)

DELAY = float(os.environ.get("SLOWFS_DELAY", "3"))
HOLD = os.environ.get("SLOWFS_HOLD")
RELEASE = os.environ.get("SLOWFS_RELEASE")
FILES = {
    "/slow.txt": b"slow line one\nslow line two\n",
    "/inner/deep.txt": b"deep line\n",
}
DIRECTORIES = {"/": ["slow.txt", "inner"], "/inner": ["deep.txt"]}


def log(what, path):
    sys.stderr.write("%.3f %s %s\n" % (time.monotonic(), what, path))
    sys.stderr.flush()


class Attributes(fuse.Stat):
    def __init__(self, mode, size, links):
        self.st_mode = mode
        self.st_ino = 0
        self.st_dev = 0
        self.st_nlink = links
        self.st_uid = os.getuid()
        self.st_gid = os.getgid()
        self.st_size = size
        now = int(time.time())
        self.st_atime = now
        self.st_mtime = now
        self.st_ctime = now


class SlowFS(fuse.Fuse):
    def getattr(self, path):
        if path in DIRECTORIES:
            return Attributes(stat.S_IFDIR | 0o755, 0, 2)
        if path in FILES:
            return Attributes(stat.S_IFREG | 0o444, len(FILES[path]), 1)
        return -errno.ENOENT

    def readdir(self, path, offset):
        if path not in DIRECTORIES:
            return
        log("readdir", path)
        if HOLD is not None and path == HOLD:
            while not os.path.exists(RELEASE):
                time.sleep(0.05)
            log("released", path)
        else:
            time.sleep(DELAY)
        for name in [".", ".."] + DIRECTORIES[path]:
            yield fuse.Direntry(name)

    def open(self, path, flags):
        if path not in FILES:
            return -errno.ENOENT
        if flags & (os.O_WRONLY | os.O_RDWR):
            return -errno.EROFS
        return 0

    def read(self, path, size, offset):
        if path not in FILES:
            return -errno.ENOENT
        log("read", path)
        time.sleep(DELAY)
        return FILES[path][offset:offset + size]


def main():
    server = SlowFS(usage="slowfs.py <mount point> -f", dash_s_do="setsingle")
    server.multithreaded = True  # a slow call must not hold up the quick ones
    server.parse(errex=1)
    server.main()


if __name__ == "__main__":
    main()
