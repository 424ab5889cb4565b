"""Whose flag is this: one question for every packaged flag of a country or territory with both names, asked as a
country's flag only where it is one."""

import itertools
from pathlib import Path

from PIL import Image

from common import Question, seeded

FLAGS = Path("/usr/share/iso-flags-png-320x240")
# Flags closer than this are the same picture: a territory that flies its country's flag.
SAME = 0.005
# Territories that the flag set draws with another country's flag, less alike than SAME but the same flag all the same.
BORROWED = set("BV SJ HM CC TK VI".split())
# Places whose flag is no one's: a flag that a few expeditions fly is no question.
NO_FLAG = {"AQ"}
# Closer than this, two flags are too alike to tell apart in a small picture, so one is never offered for the other.
TOO_ALIKE = 0.055


def thumbnail(code):
    with Image.open(FLAGS / f"{code.lower()}.png") as picture:
        return list(picture.convert("RGB").resize((16, 12), Image.BOX).getdata())


def distance(one, other):
    return sum(abs(a - b) for p, q in zip(one, other) for a, b in zip(p, q)) / (len(one) * 3 * 255)


def distinct_flags(countries):
    """The countries whose flag is their own: where several share a picture, the one sovereign country keeps it."""
    pictures = {code: thumbnail(code) for code in countries
                if code not in NO_FLAG and (FLAGS / f"{code.lower()}.png").exists()}
    shared = set(BORROWED)
    for one, other in itertools.combinations(pictures, 2):
        if distance(pictures[one], pictures[other]) < SAME:
            shared.update(code for code in (one, other) if not countries[code].sovereign)
            if countries[one].sovereign and countries[other].sovereign:
                raise ValueError(f"{one} and {other} have the same flag")
    return {code: picture for code, picture in pictures.items() if code not in shared}


# A territory's flag, or a disputed one, is asked as a country's or a territory's: Bermuda is not a country.
WORDINGS = {
    True: ("Which country's flag is this?", "De quel pays est ce drapeau ?"),
    False: ("Which country or territory flies this flag?", "De quel pays ou territoire est ce drapeau ?"),
}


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
        english, french = WORDINGS[right.sovereign]
        questions.append(Question(
            "flag", difficulty(right), english, [right.english] + [w.english for w in wrong],
            french, [right.french] + [w.french for w in wrong], f"{code.lower()}.png"))
    return questions
