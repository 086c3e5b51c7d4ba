"""Follows the relative links of markdown documents.

  doc_links.py FOLDER
      checks every markdown document under FOLDER: each relative link or image
      [text](target), and each reference definition [name]: target, must name
      a file or folder that exists; a #fragment must name a heading of the
      markdown document it points into (GitHub's anchors: the heading in lower
      case, without punctuation, spaces as hyphens).

Links with a scheme (https:, mailto:) and links inside code are not followed."""
import os
import re
import sys
from urllib.parse import unquote

FENCE = re.compile(r'^ {0,3}(```|~~~).*?^ {0,3}\1[^\n]*$', re.M | re.S)
CODE_SPAN = re.compile(r'(`+).+?\1', re.S)
INLINE = re.compile(r'!?\[(?:[^\[\]]|\[[^\[\]]*\])*\]\(\s*<?([^()\s<>]+)>?(?:\s+"[^"]*")?\s*\)')
DEFINITION = re.compile(r'^ {0,3}\[[^\]]+\]:\s*<?(\S+?)>?(?:\s+.*)?$', re.M)
HEADING = re.compile(r'^ {0,3}#{1,6}\s+(.*?)\s*#*\s*$', re.M)


def prose(text):
    """The text of a document without its code blocks and code spans."""
    return CODE_SPAN.sub('', FENCE.sub('', text))


def anchors(text):
    """The anchors of a document's headings, as GitHub makes them."""
    found = set()
    counts = {}
    for heading in HEADING.findall(FENCE.sub('', text)):
        slug = re.sub(r'[^\w\- ]', '', heading.lower().replace('`', '')).replace(' ', '-')
        n = counts.get(slug, 0)
        counts[slug] = n + 1
        found.add(slug if n == 0 else '%s-%d' % (slug, n))
    return found


def targets(text):
    body = prose(text)
    return INLINE.findall(body) + DEFINITION.findall(body)


def broken_links(folder):
    """Every broken relative link under folder, as 'document: target (why)'."""
    problems = []
    documents = sorted(os.path.join(d, f) for d, _, files in os.walk(folder)
                       for f in files if f.endswith('.md'))
    for document in documents:
        with open(document, encoding='utf-8') as f:
            text = f.read()
        name = os.path.relpath(document, folder)
        for target in targets(text):
            if re.match(r'[A-Za-z][A-Za-z0-9+.-]*:', target):
                continue
            path, _, fragment = target.partition('#')
            resolved = os.path.normpath(os.path.join(os.path.dirname(document), unquote(path)))
            if not path:
                resolved = document
            if path and not os.path.exists(resolved):
                problems.append('%s: %s (no such file)' % (name, target))
                continue
            if fragment and resolved.endswith('.md'):
                with open(resolved, encoding='utf-8') as f:
                    if unquote(fragment) not in anchors(f.read()):
                        problems.append('%s: %s (no such heading)' % (name, target))
    return problems, len(documents)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    problems, count = broken_links(sys.argv[1])
    for problem in problems:
        print(problem)
    print('%d documents, %d broken links' % (count, len(problems)))
    return 1 if problems or count == 0 else 0


if __name__ == '__main__':
    sys.exit(main())
