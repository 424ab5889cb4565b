"""Whose flag is this: one question for every packaged flag of a country with both names."""

import itertools
from pathlib import Path

from PIL import Image

from common import Question, seeded

FLAGS = Path("/usr/share/iso-flags-png-320x240")
# Flags closer than this are the same picture: a territory that flies its country's flag.
SAME = 0.005
# Territories that the flag set draws with another country's flag, less alike than SAME but the same flag all the same.
BORROWED = set("BV SJ HM CC TK VI".split())
# Closer than this, two flags are too alike to tell apart in a small picture, so one is never offered for the other.
TOO_ALIKE = 0.055


def thumbnail(code):
    with Image.open(FLAGS / f"{code.lower()}.png") as picture:
        return list(picture.convert("RGB").resize((16, 12), Image.BOX).getdata())


def distance(one, other):
    return sum(abs(a - b) for p, q in zip(one, other) for a, b in zip(p, q)) / (len(one) * 3 * 255)


def distinct_flags(countries):
    """The countries whose flag is their own: where several share a picture, the one sovereign country keeps it."""
    pictures = {code: thumbnail(code) for code in countries if (FLAGS / f"{code.lower()}.png").exists()}
    shared = set(BORROWED)
    for one, other in itertools.combinations(pictures, 2):
        if distance(pictures[one], pictures[other]) < SAME:
            shared.update(code for code in (one, other) if not countries[code].sovereign)
            if countries[one].sovereign and countries[other].sovereign:
                raise ValueError(f"{one} and {other} have the same flag")
    return {code: picture for code, picture in pictures.items() if code not in shared}


def difficulty(country):
    return country.renown if country.sovereign else 3


def generate(countries):
    pictures = distinct_flags(countries)
    questions = []
    for code, picture in sorted(pictures.items()):
        right = countries[code]
        # Two of the most alike flags that can still be told apart; for a country's flag, those of other countries.
        others = [other for other in pictures if other != code and (countries[other].sovereign or not right.sovereign)]
        nearest = sorted((distance(picture, pictures[other]), other) for other in others)
        alike = [other for gap, other in nearest if gap >= TOO_ALIKE][:6]
        wrong = [countries[other] for other in seeded(code).sample(alike, 2)]
        questions.append(Question(
            difficulty(right), "Whose flag is this?", [right.english] + [w.english for w in wrong],
            "À quel pays est ce drapeau ?", [right.french] + [w.french for w in wrong], f"{code.lower()}.png"))
    return questions
