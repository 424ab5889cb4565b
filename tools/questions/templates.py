"""The shapes of question that the generator writes, told by their English wording, so that a written question of the
same shape counts with them: "What is the capital of Italy?" is one more capital question, whoever wrote it."""

import re

# name, English wording
TEMPLATES = [
    ("flag", r"Which country's flag is this\?|Which country or territory flies this flag\?"),
    ("capital of a country", r"What is the capital of .+\?"),
    ("country of a capital", r"Which country's capital is .+\?|.+ is the capital of…"),
    ("continent of a country", r"On which continent (is|are) .+\?"),
    ("neighbour of a country", r"Which of these countries borders .+\?"),
    ("largest of three countries", r"Which of these countries is the largest\?"),
    ("symbol of an element", r"What is the chemical symbol of .+\?"),
    ("element of a symbol", r"Which element has the symbol .+\?"),
    ("atomic number", r"What is the atomic number of .+\?"),
    ("family of an element", r"Which of these is an? (noble gas|halogen|alkali metal|alkaline earth metal)\?"),
    ("sum", r"What is \d+ [+−×÷] \d+\?"),
    ("order of operations", r"What is \d+ [+−×÷] \d+ [+−×÷] \d+\?"),
    ("percentage", r"What is \d+% of \d+\?"),
    ("half or double", r"What is (half of|double) \d+\?"),
    ("next in a sequence", r"What comes next: [\d, ]+…\?"),
]
COMPILED = [(name, re.compile(wording)) for name, wording in TEMPLATES]
# The themes where every question is its picture, asked in the same words.
PICTURE_THEMES = {"flags"}


def template_of(english):
    """The template whose wording the question has, or None for a question of a kind of its own."""
    return next((name for name, wording in COMPILED if wording.fullmatch(english)), None)
