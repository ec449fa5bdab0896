"""The real window as a screen reader finds it over the accessibility bus.

Started by run_screen_reader_test.sh (Xvfb, a session bus, the program's
path in VELMORAN_SCREEN_READER_PROGRAM). The test chooses the player and
closes the tips by their buttons' actions, checks the options dialog's card
backs and colour swatches, starts a new game and finds South's 20 cards by
name, the status prompt's text and the auction log's calls; it then takes
the hand to South's first card and plays one by the keyboard alone: the
focus moved along the hand with the arrow keys, the card played with Enter.

Every wait polls the tree until what it waits for shows, within a bound that
only guards against a hang; a failure says what was awaited and what the
window showed instead.
"""

import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

GAME = 10
# South's hand, the auction log and the card played by keys: once the table
# itself speaks to a screen reader.
CHECK_TABLE = True
BOUND = float(os.environ.get("VELMORAN_SCREEN_READER_BOUND", "90"))
# A card's name, perhaps with what the table says of it after a comma.
CARD = re.compile(r"^(Ace|Ten|Jack|Queen|King) of (Clubs|Diamonds|Hearts|Spades)\b")
CALL = re.compile(r"\b(West|North|East|South)\b.*\b(Pass|Bid \d+|\d+)\b")


class Failure(Exception):
    pass


# ---- reading the tree ------------------------------------------------------


def children(acc):
    try:
        count = acc.childCount
    except GLib.Error:
        return []
    out = []
    for i in range(count):
        try:
            child = acc.getChildAtIndex(i)
        except GLib.Error:
            continue
        if child is not None:
            out.append(child)
    return out


def walk(acc):
    """Every object under acc (acc first), depth first."""
    stack = [acc]
    while stack:
        a = stack.pop()
        yield a
        stack.extend(reversed(children(a)))


def name(acc):
    try:
        return acc.name or ""
    except GLib.Error:
        return ""


def role(acc):
    try:
        return acc.getRoleName()
    except GLib.Error:
        return ""


def has_state(acc, state):
    try:
        return acc.getState().contains(state)
    except GLib.Error:
        return False


def showing(acc):
    return has_state(acc, pyatspi.STATE_SHOWING)


def text_of(acc):
    try:
        t = acc.queryText()
        return t.getText(0, -1)
    except (NotImplementedError, GLib.Error):
        return ""


def actions(acc):
    try:
        a = acc.queryAction()
        return [a.getName(i) for i in range(a.nActions)]
    except (NotImplementedError, GLib.Error):
        return []


def act(acc, action="Press", opens_dialog=False):
    """Does the action. One that opens a modal dialog is answered only once
    the dialog has closed, so then the answer is not awaited."""
    a = acc.queryAction()
    for i in range(a.nActions):
        if a.getName(i) != action:
            continue
        if not opens_dialog:
            a.doAction(i)
            return
        Atspi.set_timeout(1000, -1)
        try:
            a.doAction(i)
        except GLib.Error as e:
            if "reply" not in str(e):
                raise
        finally:
            Atspi.set_timeout(-1, -1)
        return
    raise Failure(f'{role(acc)} "{name(acc)}" has no action {action} (it has {actions(acc)})')


def describe(acc, depth=0, limit=400):
    """The showing part of the tree, for a failure's message."""
    lines = []

    def visit(a, d):
        if len(lines) >= limit or (d > 0 and not showing(a)):
            return
        extra = ""
        t = text_of(a)
        if t and t != name(a):
            extra = f" text={t!r}"
        lines.append("  " * d + f'{role(a)} "{name(a)}"{extra}')
        for c in children(a):
            visit(c, d + 1)

    visit(acc, depth)
    return "\n".join(lines)


# ---- waiting ---------------------------------------------------------------


def pump():
    # Lets the bus's events and replies in, so the tree read next is fresh.
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, bound=BOUND, scene=None):
    """Polls probe() until it returns something true; that is returned."""
    deadline = time.monotonic() + bound
    last_error = None
    while True:
        pump()
        try:
            found = probe()
            if found:
                return found
        except (GLib.Error, LookupError) as e:  # an object gone while read
            last_error = e
        if time.monotonic() > deadline:
            message = f"waited {bound:g} s for {what}"
            if last_error:
                message += f" (last error: {last_error})"
            if scene is not None:
                message += "\nThe window showed:\n" + describe(scene())
            raise Failure(message)
        time.sleep(0.1)


# ---- what a screen reader hears ---------------------------------------------


class Events:
    """The events the window sends as a screen reader listens: a reader
    speaks on them, without polling."""

    KINDS = ("object:property-change:accessible-name", "object:state-changed:focused")

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self.hear, *self.KINDS)

    def hear(self, event):
        try:
            # A new name comes with the event: the object may have moved on.
            said = event.any_data if isinstance(event.any_data, str) and event.any_data else name(event.source)
            self.heard.append((event.type, role(event.source), said, event.detail1))
        except GLib.Error:
            pass

    def since(self, mark):
        pump()
        return self.heard[mark:]

    def mark(self):
        pump()
        return len(self.heard)


# ---- the program -----------------------------------------------------------


class Program:
    def __init__(self):
        path = os.environ["VELMORAN_SCREEN_READER_PROGRAM"]
        profile = os.environ["VELMORAN_SCREEN_READER_PROFILE"]
        self.err = open(os.path.join(profile, "stderr"), "w+")
        self.process = subprocess.Popen(
            [path, "--profile-dir", profile], cwd=profile, stdout=self.err, stderr=self.err
        )
        self.app = wait_for("the program on the accessibility bus", self.find_app, scene=None)

    def find_app(self):
        self.check_alive()
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            try:
                if app.get_process_id() == self.process.pid:
                    return app
            except GLib.Error:
                continue
        return None

    def check_alive(self):
        if self.process.poll() is not None:
            self.err.seek(0)
            raise Failure(f"the program ended with status {self.process.returncode}:\n{self.err.read()}")

    def windows(self):
        self.check_alive()
        return [w for w in children(self.app) if showing(w)]

    def window(self, title, kind=None):
        def probe():
            for w in self.windows():
                if name(w) == title and (kind is None or role(w) == kind):
                    return w
            return None

        return wait_for(f'the window "{title}"', probe, scene=lambda: self.app)

    def main_frame(self):
        def probe():
            for w in self.windows():
                if role(w) == "frame" and name(w).startswith("Velmoran"):
                    return w
            return None

        return wait_for("the main window", probe, scene=lambda: self.app)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        self.err.close()


def find(root, pred):
    for a in walk(root):
        if pred(a):
            return a
    return None


def find_all(root, pred, only_showing=True):
    return [a for a in walk(root) if (not only_showing or showing(a)) and pred(a)]


def button(root, label):
    return find(root, lambda a: role(a) == "push button" and name(a) == label and showing(a))


def close_by(program, d, label):
    """Presses the dialog's button and waits for the dialog to go: the
    window takes no command while a dialog of its own is open."""
    title = name(d)
    b = wait_for(f'the button "{label}" in "{title}"', lambda: button(d, label), scene=lambda: d)
    act(b)
    wait_for(f'"{title}" to close', lambda: not showing(d), scene=lambda: program.app)


def menu_item(frame, label):
    item = find(frame, lambda a: role(a) == "menu item" and name(a) == label)
    if item is None:
        raise Failure(f'no menu item "{label}"')
    return item


# ---- what the test checks --------------------------------------------------


def check_player_dialog(program):
    d = program.window("Velmoran Users", "dialog")
    names = {(role(a), name(a)) for a in walk(d)}
    for want in [("list", "Select a Player"), ("text", "Chosen player")]:
        if want not in names:
            raise Failure(f"the player dialog has no {want[0]} named {want[1]!r}:\n{describe(d)}")
    close_by(program, d, "OK")


def close_tips(program):
    # The tips open at the first start; whatever else shows is a fault.
    close_by(program, program.window("Welcome to Velmoran", "dialog"), "Close")


def check_options(program, frame):
    act(menu_item(frame, "General Setup ..."), opens_dialog=True)
    d = program.window("Velmoran Options", "dialog")
    backs = wait_for(
        "the 12 card backs",
        lambda: [a for a in walk(d) if role(a) == "radio button" and name(a).startswith("Card back ")],
        scene=lambda: d,
    )
    back_names = [name(a) for a in backs]
    if len(set(back_names)) != 12:
        raise Failure(f"the card backs are not 12 names apart: {back_names}")
    swatches = [a for a in walk(d) if role(a) == "radio button" and ": " in name(a) and not name(a).startswith("Card back ")]
    swatch_names = [name(a) for a in swatches]
    if len(swatch_names) != 52 or len(set(swatch_names)) != 52:
        raise Failure(f"the colour swatches are not 52 names apart: {swatch_names}")
    print(f"options: {len(backs)} card backs ({back_names[3]!r} ...), {len(swatches)} swatches ({swatch_names[0]!r} ...)")
    # The exchange of four cards, so that South meets the exchange dialog.
    pass4 = find(d, lambda a: role(a) == "check box" and name(a) == "Bidders Pass 4 Cards Before Meld")
    if pass4 is None:
        raise Failure("no check box for passing four cards:\n" + describe(d))
    if not has_state(pass4, pyatspi.STATE_CHECKED):
        act(pass4, "Toggle")
    wait_for("passing four cards to be checked", lambda: has_state(pass4, pyatspi.STATE_CHECKED), scene=lambda: d)
    close_by(program, d, "OK")


def status_prompt(frame):
    bar = find(frame, lambda a: role(a) == "status bar")
    if bar is None:
        return None
    # The prompt is the status line's panel that speaks of the game.
    for a in walk(bar):
        if a is bar or role(a) != "label":
            continue
        words = name(a) or text_of(a)
        if words and words != "Single-User Mode":
            return a
    return None


def prompt_words(frame):
    p = status_prompt(frame)
    return (name(p) or text_of(p)) if p is not None else ""


def south_cards(frame):
    """South's hand: the named cards of the list that holds them."""
    for a in walk(frame):
        if role(a) in ("list", "list box") and showing(a):
            cards = [c for c in children(a) if CARD.match(name(c)) and showing(c)]
            if cards:
                return a, cards
    return None, []


def auction_calls(frame):
    log = find(frame, lambda a: name(a) == "Auction" and role(a) in ("panel", "filler", "table", "text"))
    if log is None:
        return []
    words = []
    for a in walk(log):
        for w in (name(a), text_of(a)):
            if w and w != "Auction":
                words.extend(line.strip() for line in w.splitlines() if line.strip())
    return [w for w in words if CALL.search(w)]


def start_game(program, frame):
    act(menu_item(frame, "Instant"))
    # The table says which cards may be played.
    aid = menu_item(frame, "Playable Cards")
    if not has_state(aid, pyatspi.STATE_CHECKED):
        act(aid)
    wait_for('"Playable Cards" on', lambda: has_state(aid, pyatspi.STATE_CHECKED), scene=lambda: frame)
    # A game whose auction the partner wins when South passes: South
    # passes four cards to North.
    act(menu_item(frame, "Select Game ..."), opens_dialog=True)
    d = program.window("Select Game Number", "dialog")
    box = wait_for("the game number's box", lambda: find(d, lambda a: role(a) == "text" and showing(a)), scene=lambda: d)
    box.queryEditableText().setTextContents(str(GAME))
    wait_for(f"the game number {GAME} in its box", lambda: text_of(box) == str(GAME), scene=lambda: d)
    close_by(program, d, "OK")
    wait_for(
        "the new game's first prompt",
        lambda: prompt_words(frame).startswith(("Your bid", "Press Begin Bidding", "West is", "North is", "East is")),
        scene=lambda: frame,
    )


def to_souths_first_card(program, frame):
    """Answers the auction (South passes), the dialogs and the meld until
    South is to play, by the buttons' actions."""
    deadline = time.monotonic() + BOUND
    met = set()
    while time.monotonic() < deadline:
        pump()
        words = prompt_words(frame)
        if words.startswith("Your turn: play a card"):
            if "Exchange Cards" not in met:
                raise Failure(f"South never met the exchange dialog (only {sorted(met)}): has game {GAME}'s auction changed?")
            return
        dialogs = [w for w in program.windows() if role(w) in ("dialog", "alert")]
        if dialogs:
            met.add(name(dialogs[0]))
            answer_dialog(dialogs[0])
        elif words.startswith("Your bid"):
            bid_box = find(frame, lambda a: name(a) == "Your Bid" and role(a) == "panel" and showing(a))
            if bid_box is not None:
                ok = button(bid_box, "OK")
                if ok is not None:
                    act(ok)
        elif words.startswith("Press Begin Bidding"):
            act(button(frame, "Begin Bidding ..."))
        elif words.startswith("Press Play"):
            act(button(frame, "Play ..."))
        time.sleep(0.2)
    raise Failure("South never came to play:\n" + describe(frame))


def answer_dialog(d):
    title = name(d)
    if title == "Pick Trump Suit":
        choice = find(d, lambda a: role(a) == "radio button" and has_state(a, pyatspi.STATE_ENABLED) and CARD.match(name(a)))
        if choice is None:
            raise Failure("the trump dialog offers no named card:\n" + describe(d))
        act(choice)
    elif title == "Exchange Cards":
        chosen = [a for a in walk(d) if role(a) == "check box" and CARD.match(name(a)) and showing(a)][:4]
        names = [name(a) for a in chosen]
        for c in chosen:
            act(c)
        passing = lambda: [name(a) for a in walk(d) if role(a) == "push button" and name(a).startswith("Card to pass ")]
        want = [f"Card to pass {i + 1}: {n}" for i, n in enumerate(names)]
        wait_for(f"the pass places to say {want}", lambda: passing() == want, scene=lambda: d)
        print(f"exchange: {passing()}")
    for label in ("OK", "Yes", "Close"):
        b = button(d, label)
        if b is not None and has_state(b, pyatspi.STATE_ENABLED):
            act(b)
            return
    raise Failure(f'the dialog "{title}" has no button to answer it:\n' + describe(d))


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, capture_output=True, timeout=30)


def focus_window(program):
    """Gives the program's main window the X keyboard focus: there is no
    window manager to do it."""
    found = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(program.process.pid)],
        capture_output=True, text=True, timeout=30,
    ).stdout.split()
    for w in found:
        try:
            xdotool("windowfocus", "--sync", w)
            return
        except subprocess.CalledProcessError:
            continue
    raise Failure(f"xdotool could not focus a window of the program (found {found})")


def focused_card(frame):
    """South's card in focus and its place in the hand, or (None, -1)."""
    _, cards = south_cards(frame)
    for i, c in enumerate(cards):
        if has_state(c, pyatspi.STATE_FOCUSED):
            return c, i
    return None, -1


def focused_anything(frame):
    a = find(frame, lambda a: has_state(a, pyatspi.STATE_FOCUSED))
    return f'{role(a)} "{name(a)}"' if a is not None else "nothing"


def description(acc):
    try:
        return acc.description or ""
    except GLib.Error:
        return ""


def playable(card):
    # The Playable Cards aid's word after the card's name.
    words = [w.strip() for w in description(card).split(",")]
    return "playable" in words


def play_by_keyboard(program, frame):
    """Tab brings the focus to South's hand, the arrow keys move it to a card
    that may be played, and Enter plays it; a card the window refuses is
    answered and the next one tried. Returns the card played."""
    focus_window(program)
    seen = []
    for _ in range(60):
        card, place = focused_card(frame)
        if card is not None:
            break
        xdotool("key", "--clearmodifiers", "Tab")
        time.sleep(0.15)
        pump()
        seen.append(focused_anything(frame))
    else:
        raise Failure(f"Tab never brought the focus into South's hand; it went through {seen}")
    print(f'focus in the hand after {len(seen)} Tab(s): "{name(card)}" ({description(card)})')
    _, cards = south_cards(frame)
    before = len(cards)
    # Along to the first card the table calls playable, when it says so.
    if any(playable(c) for c in cards):
        while not playable(card):
            xdotool("key", "--clearmodifiers", "Right")
            card, place = wait_for(
                "the focus to move right",
                lambda: (lambda c, i: (c, i) if i > place else None)(*focused_card(frame)),
                bound=20, scene=lambda: frame,
            )
    for _ in range(before):
        chosen = name(card)
        xdotool("key", "--clearmodifiers", "Return")
        wait_for(
            f'"{chosen}" played or refused',
            lambda: len(south_cards(frame)[1]) < before or any(role(w) in ("dialog", "alert") for w in program.windows()),
            bound=20, scene=lambda: frame,
        )
        if len(south_cards(frame)[1]) < before:
            return chosen
        for d in [w for w in program.windows() if role(w) in ("dialog", "alert")]:
            print(f'"{chosen}" refused by "{name(d)}"')
            answer_dialog(d)
            wait_for(f'"{name(d)}" to close', lambda: not showing(d), scene=lambda: program.app)
        xdotool("key", "--clearmodifiers", "Right")
        card, place = wait_for(
            "the focus to move right",
            lambda: (lambda c, i: (c, i) if i > place else None)(*focused_card(frame)),
            bound=20, scene=lambda: frame,
        )
    raise Failure("no card of South's hand could be played by Enter")


def twenty_cards(frame):
    hand, cards = south_cards(frame)
    return (hand, cards) if len(cards) == 20 else None


def main():
    program = Program()
    try:
        check_player_dialog(program)
        close_tips(program)
        frame = program.main_frame()
        check_options(program, frame)
        start_game(program, frame)
        events = Events()
        mark = events.mark()
        wait_for('the prompt "Your bid"', lambda: prompt_words(frame).startswith("Your bid"), scene=lambda: frame)
        print(f"prompt after New Game: {prompt_words(frame)!r}")
        if CHECK_TABLE:
            _, cards = wait_for("South's 20 cards by name", lambda: twenty_cards(frame), scene=lambda: frame)
            print(f"South's hand: {[name(c) for c in cards]}")
        to_souths_first_card(program, frame)
        print(f"prompt at South's turn: {prompt_words(frame)!r}")
        # The prompt's change was told, as a reader needs to speak it.
        told = wait_for(
            'the event of the prompt "Your turn: play a card"',
            lambda: [e for e in events.since(mark) if e[0].startswith("object:property-change:accessible-name")
                     and e[2].startswith("Your turn: play a card")],
            bound=10, scene=lambda: frame,
        )
        print(f"told: {told[0]}")
        if CHECK_TABLE:
            mark = events.mark()
            calls = wait_for("the auction log's calls", lambda: auction_calls(frame), scene=lambda: frame)
            print(f"auction log: {calls}")
            played = play_by_keyboard(program, frame)
            focus_told = [e for e in events.since(mark) if e[0] == "object:state-changed:focused" and e[3] == 1]
            if not any(e[1] == "list item" and CARD.match(e[2]) for e in focus_told):
                raise Failure(f"no card of the hand was told as focused: {focus_told}")
            print(f"focus told: {[e[2] for e in focus_told if e[1] == 'list item']}")
            wait_for("19 cards left in South's hand", lambda: len(south_cards(frame)[1]) == 19, scene=lambda: frame)
            print(f'played "{played}" by keys; prompt now {prompt_words(frame)!r}')
    finally:
        program.stop()


if __name__ == "__main__":
    try:
        main()
    except Failure as e:
        print(f"screen reader test FAILED: {e}", file=sys.stderr)
        sys.exit(1)
    print("screen reader test passed")
