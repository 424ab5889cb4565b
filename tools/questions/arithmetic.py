"""Mental arithmetic, harder with bigger numbers and harder operations, with the slips that people make as wrong
answers."""

import re

from common import Question, seeded

PLUS, MINUS, TIMES, DIVIDED = "+", "−", "×", "÷"

# difficulty, operation, range of the first number, range of the second, how many
KINDS = [
    (1, PLUS, (2, 19), (2, 19), 25),
    (1, MINUS, (11, 30), (2, 9), 20),
    (1, TIMES, (2, 5), (2, 10), 15),
    (1, DIVIDED, (2, 5), (2, 10), 10),
    (2, PLUS, (12, 89), (12, 89), 25),
    (2, MINUS, (31, 99), (12, 29), 20),
    (2, TIMES, (6, 12), (6, 12), 20),
    (2, DIVIDED, (11, 19), (2, 5), 15),
    (3, PLUS, (101, 499), (101, 499), 15),
    (3, MINUS, (201, 999), (101, 199), 15),
    (3, TIMES, (13, 29), (3, 9), 20),
    (3, TIMES, (11, 19), (11, 19), 15),
    (3, DIVIDED, (13, 25), (3, 9), 15),
]


def key(a, operation, b):
    """The fact behind a sum: 6 × 7 = 42 is also 42 ÷ 7 = 6, and 7 + 8 = 15 is also 15 − 8 = 7."""
    family = "×÷" if operation in (TIMES, DIVIDED) else "+−"
    return family, tuple(sorted((a, b, result(a, operation, b))))


def written(path):
    """The sums that the written questions already ask, such as "What is 6 × 7?"."""
    form = re.compile(r"\| What is (\d+) ([+−×÷]) (\d+)\? \|")
    return {key(int(a), op, int(b)) for a, op, b in form.findall(path.read_text(encoding="utf-8"))}


def result(a, operation, b):
    return {PLUS: a + b, MINUS: a - b, TIMES: a * b, DIVIDED: a // b}[operation]


def slips(a, operation, b, right):
    """A carry or a step of the table missed, or a neighbour of the result."""
    if operation in (PLUS, MINUS):
        return [right + 1, right - 1, right + 10, right - 10]
    if operation == TIMES:
        return [right + a, right - a, right + b, right - b, right + 10]
    return [right + 1, right - 1, right + 2]


def question(difficulty, a, operation, b, chance):
    right = result(a, operation, b)
    wrong = chance.sample(sorted({n for n in slips(a, operation, b, right) if n > 0 and n != right}), 2)
    text = f"{a} {operation} {b}"
    return Question(difficulty, f"What is {text}?", [str(n) for n in [right] + wrong], f"Combien font {text} ?")


def operands(operation, first, second, chance):
    if operation == DIVIDED:
        # Drawn as a product, so that the division comes out whole.
        quotient, divisor = chance.randint(*first), chance.randint(*second)
        return quotient * divisor, divisor
    a, b = chance.randint(*first), chance.randint(*second)
    return (max(a, b), min(a, b)) if operation == MINUS and first == second else (a, b)


def generate(written_path):
    asked = written(written_path)
    questions = []
    for difficulty, operation, first, second, count in KINDS:
        chance = seeded(f"{difficulty} {operation} {first} {second}")
        made = 0
        for _ in range(1000 * count):
            if made == count:
                break
            a, b = operands(operation, first, second, chance)
            if key(a, operation, b) in asked or a == b == 1:
                continue
            asked.add(key(a, operation, b))
            questions.append(question(difficulty, a, operation, b, chance))
            made += 1
        if made < count:
            raise ValueError(f"too few different sums of the kind {operation} {first} {second}")
    return questions
