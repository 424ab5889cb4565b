"""Mental arithmetic of several kinds (sums, order of operations, percentages, halves and doubles, sequences), harder
with bigger numbers and harder steps, with the slips that people make as wrong answers."""

import re

from common import Question, seeded

PLUS, MINUS, TIMES, DIVIDED = "+", "−", "×", "÷"

# difficulty, operation, range of the first number, range of the second, how many
SUMS = [
    (1, PLUS, (2, 19), (2, 19), 4),
    (1, MINUS, (11, 30), (2, 9), 3),
    (1, TIMES, (3, 5), (3, 10), 3),
    (1, DIVIDED, (2, 5), (2, 10), 3),
    (2, PLUS, (12, 89), (12, 89), 3),
    (2, MINUS, (31, 99), (12, 29), 3),
    (2, TIMES, (6, 12), (6, 12), 4),
    (2, DIVIDED, (11, 19), (3, 9), 3),
    (3, PLUS, (101, 499), (101, 499), 2),
    (3, MINUS, (201, 999), (101, 199), 2),
    (3, TIMES, (13, 29), (3, 9), 3),
    (3, TIMES, (11, 19), (11, 19), 2),
    (3, DIVIDED, (13, 25), (3, 9), 3),
]


def key(a, operation, b):
    """The fact behind a sum: 6 × 7 = 42 is also 42 ÷ 7 = 6, and 7 + 8 = 15 is also 15 − 8 = 7."""
    family = "×÷" if operation in (TIMES, DIVIDED) else "+−"
    return family, tuple(sorted((a, b, result(a, operation, b))))


def written(text):
    """The sums that the written questions already ask, such as "What is 6 × 7?"."""
    form = re.compile(r"\| What is (\d+) ([+−×÷]) (\d+)\? \|")
    return {key(int(a), op, int(b)) for a, op, b in form.findall(text)}


def result(a, operation, b):
    return {PLUS: a + b, MINUS: a - b, TIMES: a * b, DIVIDED: a // b}[operation]


def too_easy(difficulty, a, operation, b):
    """A round number or a step of two, five or ten takes a harder sum back to an easy one: 140 ÷ 7, 100 ÷ 4."""
    if difficulty == 1:
        return False
    if operation in (TIMES, DIVIDED):
        return b in (2, 4, 5, 10) or a % 10 == 0 or result(a, operation, b) % 10 == 0
    return a % 10 == 0 or b % 10 == 0


def slips(a, operation, b, right):
    """A carry or a step of the table missed, or a neighbour of the result."""
    if operation in (PLUS, MINUS):
        return [right + 1, right - 1, right + 10, right - 10]
    if operation == TIMES:
        return [right + a, right - a, right + b, right - b, right + 10]
    return [right + 1, right - 1, right + 2]


def pick_wrong(right, candidates, chance):
    wrong = sorted({n for n in candidates if n > 0 and n != right})
    return [str(n) for n in [right] + chance.sample(wrong, 2)]


def calculation(kind, difficulty, text, right, candidates, chance):
    return Question(kind, difficulty, f"What is {text}?", pick_wrong(right, candidates, chance),
                    f"Combien font {text} ?")


def operands(operation, first, second, chance):
    if operation == DIVIDED:
        # Drawn as a product, so that the division comes out whole.
        quotient, divisor = chance.randint(*first), chance.randint(*second)
        return quotient * divisor, divisor
    a, b = chance.randint(*first), chance.randint(*second)
    return (max(a, b), min(a, b)) if operation == MINUS and first == second else (a, b)


def sums(asked):
    questions = []
    for difficulty, operation, first, second, count in SUMS:
        chance = seeded(f"{difficulty} {operation} {first} {second}")
        made = 0
        for _ in range(1000 * count):
            if made == count:
                break
            a, b = operands(operation, first, second, chance)
            if key(a, operation, b) in asked or a == b == 1 or too_easy(difficulty, a, operation, b):
                continue
            asked.add(key(a, operation, b))
            right = result(a, operation, b)
            questions.append(calculation("sum", difficulty, f"{a} {operation} {b}", right,
                                         slips(a, operation, b, right), chance))
            made += 1
        if made < count:
            raise ValueError(f"too few different sums of the kind {operation} {first} {second}")
    return questions


def orders(written_text, count_per_shape=4):
    """Multiplication and division before addition and subtraction: working left to right is the slip offered. After a
    subtraction the slip is harder to see."""
    shapes = [(2, "a + b × c"), (2, "a + b ÷ c"), (3, "a − b × c"), (3, "a − b ÷ c")]
    questions, results = [], set()
    for difficulty, shape in shapes:
        chance = seeded(f"order {shape}")
        made = 0
        while made < count_per_shape:
            a, b, c = chance.randint(3, 9 if difficulty == 2 else 29), chance.randint(2, 9), chance.randint(2, 9)
            if shape == "a + b × c":
                text, right, slip = f"{a} + {b} × {c}", a + b * c, (a + b) * c
            elif shape == "a + b ÷ c":
                b *= c
                text, right, slip = f"{a} + {b} ÷ {c}", a + b // c, (a + b) / c
            elif shape == "a − b × c":
                a += b * c
                text, right, slip = f"{a} − {b} × {c}", a - b * c, (a - b) * c
            else:
                b *= c
                a += b
                text, right, slip = f"{a} − {b} ÷ {c}", a - b // c, (a - b) / c
            # Two that come to the same number read alike: 4 + 5 × 6 and 6 + 4 × 7.
            if f"What is {text}?" in written_text or slip == right or slip != int(slip) or slip <= 0 \
                    or right in results:
                continue
            results.add(right)
            wrong = [int(slip), chance.choice([right + 1, right - 1, right + 10])]
            if len(set(wrong + [right])) < 3:
                continue
            questions.append(Question("order of operations", difficulty, f"What is {text}?",
                                      [str(n) for n in [right] + wrong], f"Combien font {text} ?"))
            made += 1
    return questions


# difficulty, percentages, range of the whole (in tens), how many
PERCENTAGES = [
    (1, (10, 50), (2, 30), 6),
    (2, (20, 25, 75), (2, 40), 7),
    (3, (15, 35, 40, 60, 12), (2, 90), 7),
]


def percentages(written_text):
    questions, seen = [], set()
    for difficulty, rates, wholes, count in PERCENTAGES:
        chance = seeded(f"percent {difficulty}")
        while len([q for q in questions if q.difficulty == difficulty]) < count:
            rate, whole = chance.choice(rates), chance.randint(*wholes) * 10
            # A whole hundred makes any percentage easy.
            hundreds = difficulty > 1 and whole % 100 == 0
            if rate * whole % 100 or hundreds or (rate, whole) in seen or f"What is {rate}% of {whole}?" in written_text:
                continue
            seen.add((rate, whole))
            right = rate * whole // 100
            near = [(rate + step) * whole / 100 for step in (-10, -5, 5, 10)]
            candidates = [int(n) for n in near if n == int(n)] + [right + 1, right - 1]
            questions.append(Question("percentage", difficulty, f"What is {rate}% of {whole}?",
                                      pick_wrong(right, candidates, chance),
                                      f"Combien font {rate} % de {whole} ?"))
    return questions


def halves_and_doubles(written_text, count_per_level=6):
    """A half or a double of a number whose digits carry or split unevenly is harder: half of 76, double 47."""
    levels = {1: (12, 48), 2: (51, 99), 3: (101, 499)}
    questions = []
    for difficulty, (low, high) in levels.items():
        chance = seeded(f"half {difficulty}")
        seen = set()
        while len(seen) < count_per_level:
            n, half = chance.randint(low, high), chance.random() < 0.5
            # An easy one needs no carry; a hard one needs one.
            carries = any(int(d) >= 5 for d in str(n)) if not half else any(int(d) % 2 for d in str(n)[:-1])
            if (difficulty == 1) == carries or (half and n % 2) or n % 10 == 0 or n in seen:
                continue
            english = f"What is half of {n}?" if half else f"What is double {n}?"
            if english in written_text:
                continue
            seen.add(n)
            right = n // 2 if half else 2 * n
            french = f"Quelle est la moitié de {n} ?" if half else f"Quel est le double de {n} ?"
            questions.append(Question("half or double", difficulty, english,
                                      pick_wrong(right, [right + 10, right - 10, right + 5, right - 5], chance), french))
    return questions


def sequences(written_text):
    """Steps that are added, multiplied, or that grow. The slips offered: one step too many, or the last difference
    added again where the steps are not even."""
    made = []
    chance = seeded("sequences")

    def add(difficulty, terms, right):
        shown = ", ".join(str(t) for t in terms)
        if f"What comes next: {shown}…?" in written_text:
            return
        last_step = terms[-1] - terms[-2]
        candidates = [terms[-1] + 2 * last_step, terms[-1] + last_step, right + 1, right - 1, right + 2]
        made.append(Question("next in a sequence", difficulty, f"What comes next: {shown}…?",
                             pick_wrong(right, [n for n in candidates if n not in terms], chance),
                             f"Quel nombre suit : {shown}… ?"))

    def added(difficulty, start, step):
        add(difficulty, [start + i * step for i in range(4)], start + 4 * step)

    def multiplied(difficulty, start, ratio):
        add(difficulty, [start * ratio ** i for i in range(4)], start * ratio ** 4)

    for start, step in ((2, 2), (5, 5), (10, 10), (3, 3), (1, 4), (4, 6)):
        added(1, start, step)
    for start, step in ((7, 7), (9, 8), (100, -7), (81, -9), (13, 6), (50, -6)):
        added(2, start, step)
    for start, ratio in ((3, 2), (1, 3), (5, 2)):
        multiplied(2, start, ratio)
    for start, step in ((17, 13), (200, -17), (4, 19)):
        added(3, start, step)
    for start, ratio in ((2, 4), (1, 5)):
        multiplied(3, start, ratio)
    add(2, [1, 4, 9, 16], 25)
    add(3, [36, 49, 64, 81], 100)
    add(3, [1, 3, 6, 10, 15], 21)
    add(3, [2, 3, 5, 7, 11], 13)
    add(3, [1, 8, 27, 64], 125)
    add(3, [1, 2, 4, 7, 11], 16)
    return made


def generate(written_path):
    text = written_path.read_text(encoding="utf-8")
    return (sums(written(text)) + orders(text) + percentages(text) + halves_and_doubles(text)
            + sequences(text))
