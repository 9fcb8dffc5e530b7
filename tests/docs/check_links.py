#!/usr/bin/env python3
"""Checks that every relative link of the README and of docs/ names a file that exists and, where it names a heading
(file.md#heading), a heading of that file. Headings become anchors as GitHub makes them: lower case, punctuation
dropped, spaces turned into hyphens."""
import pathlib
import re
import sys

LINK = re.compile(r'\[[^\]]*\]\(([^)\s]+)\)')
HEADING = re.compile(r'^#+\s+(.*)$', re.MULTILINE)


def anchor(heading):
    text = re.sub(r'[`*_]', '', heading.strip().lower())
    text = re.sub(r'[^\w\- ]', '', text)
    return text.replace(' ', '-')


def anchors_of(path):
    return {anchor(h) for h in HEADING.findall(path.read_text(encoding='utf-8'))}


def broken_links(document, root):
    broken = []
    for target in LINK.findall(document.read_text(encoding='utf-8')):
        if re.match(r'[a-z]+:', target):
            continue
        file_part, _, heading = target.partition('#')
        linked = (document.parent / file_part).resolve() if file_part else document
        if not linked.exists() or root not in linked.parents and linked != root:
            broken.append(f'{document.relative_to(root)}: {target}: no such file')
        elif heading and linked.suffix == '.md' and heading not in anchors_of(linked):
            broken.append(f'{document.relative_to(root)}: {target}: no such heading')
    return broken


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    documents = [root / 'README.md'] + sorted((root / 'docs').glob('*.md'))
    broken = [line for document in documents for line in broken_links(document, root)]
    print('\n'.join(broken) if broken else f'{len(documents)} documents, every link found')
    return 1 if broken else 0


if __name__ == '__main__':
    sys.exit(main())
