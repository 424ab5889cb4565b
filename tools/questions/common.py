"""What every generated file shares: its heading, its lines and a seeded choice of wrong answers."""

import random
from pathlib import Path

from templates import template_of

HEADING = """# Written by tools/questions/generate-questions from {sources}: edit the tool, not this file.
# difficulty | English question | right; wrong; wrong | French question | French answers, if they differ{picture}
"""


class Question:
    def __init__(self, kind, difficulty, english, answers, french, french_answers=None, picture=""):
        self.difficulty = difficulty
        self.english = english
        self.answers = answers
        self.french = french
        self.french_answers = french_answers
        self.picture = picture
        for wording in (answers, french_answers or answers):
            if len(wording) != 3 or len(set(wording)) != 3 or any(not a or ";" in a or "|" in a for a in wording):
                raise ValueError(f"bad answers for {english}: {wording}")
        if difficulty not in (1, 2, 3):
            raise ValueError(f"bad difficulty for {english}")
        if template_of(english) != kind:
            raise ValueError(f"{english} does not read as a question of the kind {kind}")

    def line(self):
        fields = [str(self.difficulty), self.english, "; ".join(self.answers), self.french]
        if self.french_answers and self.french_answers != self.answers or self.picture:
            fields.append("; ".join(self.french_answers or self.answers))
        if self.picture:
            fields.append(self.picture)
        return " | ".join(fields)


def write(folder, name, sources, questions, pictures=None):
    """Writes one file of questions, sorted so that a new package version shows as a small change."""
    lines = [HEADING.format(sources=sources, picture=" | picture" if pictures else "")]
    if pictures:
        lines.append(f"pictures | {pictures}\n")
    lines += sorted(q.line() for q in questions)
    Path(folder, name).write_text("\n".join(lines) + "\n", encoding="utf-8")
    counts = [sum(q.difficulty == d for q in questions) for d in (1, 2, 3)]
    print(f"{name}: {len(questions)} questions, by difficulty {counts[0]} / {counts[1]} / {counts[2]}")


def seeded(name):
    """The same choices on every run, so that the files change only when the sources do."""
    return random.Random(name)


def spread(questions, count, name):
    """count of the questions, the same on every run, in equal parts from each difficulty where there are enough."""
    by_difficulty = [[q for q in questions if q.difficulty == d] for d in (1, 2, 3)]
    chosen = []
    for i, group in enumerate(sorted(by_difficulty, key=len)):
        share = min(len(group), (count - len(chosen)) // (3 - i))
        chosen += seeded(f"{name} {i}").sample(group, share)
    return chosen
