#!/usr/bin/env python3
"""Writes the benchmark inputs into WORK (an empty temporary folder).

WORK/create.lst  100,000 lines, 3 levels below WORK/t (101,010 folders in all)
WORK/exists.lst  the create list's first 30,000 lines (dir00 to dir02, 30,303 folders)
WORK/deep.lst    10,000 lines, 20 levels below WORK/d (11,900 folders in all)
WORK/big.lst     1,000,000 lines: the create list nine times over, then once more
                 under WORK/t/new, which does not exist
WORK/new.lst     1,000,001 lines, every one a new folder: WORK/new/first, then
                 new/dirDD/subSSS/leafLLLL relative to WORK (about 23 MiB, so the memory
                 limit is as tight as for lists of short lines)
WORK/blocked.lst new.lst's lines below WORK/blocked, which is a file: every one fails
WORK/scan/       100,000 files in 5,000 folders: mixed extensions and letter case,
                 names with "~", hidden files and hidden folders
"""
import os
import sys


def leaf_paths(root, dirs=10):
    for d in range(dirs):
        for s in range(100):
            for leaf in range(100):
                yield f"{root}/dir{d:02}/sub{s:03}/leaf{leaf:03}\n"


def new_paths(root="new"):
    for d in range(10):
        for s in range(100):
            for leaf in range(1000):
                yield f"{root}/dir{d:02}/sub{s:03}/leaf{leaf:04}\n"


def deep_paths(root):
    for g in range(100):
        chain = "/".join([f"g{g:03}"] + [f"level{n:02}" for n in range(2, 20)])
        for leaf in range(100):
            yield f"{root}/{chain}/leaf{leaf:03}\n"


FILE_NAMES = [
    "notes.txt", "REPORT.TXT", "Mixed.Txt", "data.csv", "log.log", "readme.md",
    "archive.txt.bak", "~$lock.txt", "backup.txt~", "~temp", ".hidden.txt", ".profile",
    "plain", "image.png", "list one.txt", "a.b.c.txt", "trailing.txt.", "x.TxT",
    "Übung.txt", "script.sh",
]


def make_scan_tree(root):
    os.mkdir(root)
    folders = 0
    for top in range(50):
        top_name = f".cache{top:02}" if top % 10 == 9 else f"top{top:02}"
        top_path = os.path.join(root, top_name)
        os.mkdir(top_path)
        folders += 1
        subs = [top_path]
        for sub in range(99):
            name = f".hid{sub:02}" if sub % 25 == 24 else f"~sub{sub:02}" if sub % 7 == 6 else f"sub{sub:02}"
            subs.append(os.path.join(top_path, name))
            os.mkdir(subs[-1])
            folders += 1
        for folder in subs:
            for name in FILE_NAMES:
                os.close(os.open(os.path.join(folder, name), os.O_CREAT | os.O_WRONLY, 0o644))
    return folders


def main():
    work = sys.argv[1]
    with open(os.path.join(work, "create.lst"), "w") as f:
        f.writelines(leaf_paths(f"{work}/t"))
    with open(os.path.join(work, "exists.lst"), "w") as f:
        f.writelines(leaf_paths(f"{work}/t", dirs=3))
    with open(os.path.join(work, "deep.lst"), "w") as f:
        f.writelines(deep_paths(f"{work}/d"))
    with open(os.path.join(work, "big.lst"), "w") as f:
        for _ in range(9):
            f.writelines(leaf_paths(f"{work}/t"))
        f.writelines(leaf_paths(f"{work}/t/new"))
    with open(os.path.join(work, "new.lst"), "w") as f:
        f.write(f"{work}/new/first\n")
        f.writelines(new_paths())
    with open(os.path.join(work, "blocked.lst"), "w") as f:
        f.write(f"{work}/blocked/first\n")
        f.writelines(new_paths("blocked"))
    with open(os.path.join(work, "blocked"), "w") as f:
        f.write("a file where the list's folders would go\n")
    make_scan_tree(os.path.join(work, "scan"))


if __name__ == "__main__":
    main()
