"""Draws a character from the waist up as SVG. The origin is the base of the neck; the face is centred at (0, -75)."""

INK = "#33293A"
LINE = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'

MOUTHS = {
    "closed": f'<path d="M-15-44q15 13 30 0" {LINE} stroke="#8A3B3B" stroke-width="4.5"/>',
    "narrow": '<path d="M-17-46q17 3 34 0-3 15-17 15t-17-15z" fill="#7A2E35"/>'
              '<path d="M-13-45q13 2 26 0l-2 5h-22z" fill="#fff"/>',
    "round": '<ellipse cy="-38" rx="9" ry="11" fill="#7A2E35"/>',
    "wide": '<path d="M-18-48q18 2 36 0 0 26-18 26t-18-26z" fill="#7A2E35"/>'
            '<path d="M-14-47h28l-2 5h-24z" fill="#fff"/><ellipse cy="-27" rx="9" ry="5" fill="#EE8088"/>',
}

FACE = ('<circle cx="-56" cy="-72" r="11" fill="{skin}"/><circle cx="56" cy="-72" r="11" fill="{skin}"/>'
        '<rect x="-56" y="-138" width="112" height="128" rx="54" fill="{skin}"/>'
        f'<path d="M1-70q7 10-3 13" {LINE} stroke="#000" stroke-opacity=".18" stroke-width="4"/>')
PARTED_FRINGE = '<path d="M-60-78q-8-70 60-70t60 70Q30-92 14-120-14-90-60-78z" fill="{hair}"/>'
NOSE = f'<path d="M-9-64h18q0 11-9 11t-9-11z" fill="{INK}"/>'

# What lies behind the body, and the head itself.
HEADS = {
    "short": ("", FACE + '<path d="M-57-76q-14-52 16-64 24-22 66-12 46 8 32 76-10-14-13-36-44 12-84-2-6 24-17 38z" '
                         'fill="{hair}"/>'),
    "bob": ('<path d="M-72-30q-14-124 72-124T72-30q0 20-24 20h-96q-24 0-24-20z" fill="{hair}"/>', FACE + PARTED_FRINGE),
    "long": ('<path d="M-78 30Q-88-154 0-154T78 30z" fill="{hair}"/>', FACE + PARTED_FRINGE),
    "buns": ('<path d="M-52-140h0M52-140h0" stroke="{hair}" stroke-width="54" stroke-linecap="round"/>',
             FACE + PARTED_FRINGE),
    "curly": ("", FACE + '<path d="M-54-102h0M-42-128h0M-16-140h0M14-141h0M41-129h0M54-102h0" stroke="{hair}" '
                         'stroke-width="40" stroke-linecap="round" transform="translate(0 -4)"/>'),
    "cat": ("", '<path d="M-62-95l-2-68 52 34zM62-95l2-68-52 34z" fill="{skin}"/>'
                '<path d="M-54-115l-1-33 26 18zM54-115l1-33-26 18z" fill="#F9B4C8"/>'
                '<ellipse cy="-72" rx="72" ry="64" fill="{skin}"/><ellipse cy="-43" rx="36" ry="28" fill="#FFF3E0"/>'
                f'<path d="M0-132v20M-17-130l3 14M17-130l-3 14" {LINE} stroke="{{hair}}" stroke-width="7"/>'
                f'<path d="M-48-54l-38-6M-48-44l-36 8M48-54l38-6M48-44l36 8" {LINE} stroke="#fff" stroke-width="3"/>'
                + NOSE),
    "bear": ("", '<path d="M-54-128h0M54-128h0" stroke="{skin}" stroke-width="52" stroke-linecap="round"/>'
                 '<path d="M-55-129h0M55-129h0" stroke="{hair}" stroke-width="26" stroke-linecap="round"/>'
                 '<ellipse cy="-74" rx="74" ry="68" fill="{skin}"/><ellipse cy="-44" rx="35" ry="29" fill="{hair}"/>'
                 + NOSE),
    "robot": ("", '<path d="M0-170v40M-78-75H78" stroke="{hair}" stroke-width="9"/>'
                  '<circle cy="-172" r="11" fill="#E5574D"/>'
                  '<path d="M-72-88v26M72-88v26" stroke="{hair}" stroke-width="18" stroke-linecap="round"/>'
                  '<rect x="-66" y="-138" width="132" height="126" rx="28" fill="{skin}"/>'
                  '<rect x="-52" y="-112" width="104" height="54" rx="20" fill="#EAFBFF"/>'),
}

BODY_EXTRAS = {
    "collar": '<path d="M0 26L-22-2l-14 10 16 32zM0 26L22-2l14 10-16 32z" fill="#fff"/>',
    "tie": '<path d="M0 24l10 10-5 10 10 62-15 16-15-16 10-62-5-10z" fill="#FFC754"/>',
}

HEAD_EXTRAS = {
    "glasses": f'<g {LINE} stroke="{INK}" stroke-width="3.5"><circle cx="-23" cy="-80" r="17"/>'
               '<circle cx="23" cy="-80" r="17"/><path d="M-6-82H6"/></g>',
    "earrings": '<path d="M-58-55h0M58-55h0" stroke="#FFC754" stroke-width="12" stroke-linecap="round"/>',
    "moustache": '<path d="M0-58q-20-6-30 12 20 4 30-5 10 9 30 5Q20-64 0-58z" fill="{hair}"/>',
    "beard": '<path d="M-57-72q8 20 30 18Q0-62 27-54q22 2 30-18Q62 8 0 10-62 8-57-72z" fill="{hair}"/>',
    "toque": '<path d="M-50-116v-38c-40-22-10-70 22-48 12-28 44-28 56 0 32-22 62 26 22 48v38z" fill="#fff" '
             'stroke="#E3E6EE" stroke-width="3"/>',
    "cap": '<path d="M-58-120l-12-30q70-36 140 0l-12 30z" fill="#fff"/><circle cy="-142" r="9" fill="#FFC754"/>'
           '<path d="M-60-126H60v12Q0-96-60-114z" fill="#26365F"/>',
    "straw-hat": '<ellipse cy="-120" rx="98" ry="15" fill="#E8BE6A"/>'
                 '<path d="M-54-122q2-56 54-56t54 56z" fill="#F2D088"/>'
                 '<path d="M-53-130H53" stroke="#8C5A3C" stroke-width="11"/>',
}


def _eyes(blinking, facing):
    brows = f'<path d="M-32-99q9-6 18-2M32-99q-9-6-18-2" {LINE} stroke="{INK}" stroke-opacity=".6" stroke-width="3.5"/>'
    cheeks = f'<path d="M-37-57h0M37-57h0" {LINE} stroke="#F0707A" stroke-opacity=".3" stroke-width="19"/>'
    if blinking:
        return brows + cheeks + f'<path d="M-30-79q7 6 14 0M30-79q-7 6-14 0" {LINE} stroke="{INK}" stroke-width="4"/>'
    pupils = "".join(f'<ellipse cx="{x}" cy="-80" rx="6" ry="8" fill="{INK}"/>'
                     f'<circle cx="{x + 2}" cy="-83" r="2.2" fill="#fff"/>' for x in (3 * facing - 23, 3 * facing + 23))
    return brows + cheeks + pupils


def _arm(side, raised):
    path, (x, y) = ("M62 42l34 92 42-44", (148, 76)) if raised else ("M62 42q26 70 26 180", (88, 240))
    return (f'<g transform="scale({side} 1)"><circle cx="{x}" cy="{y}" r="20" fill="{{skin}}"/>'
            f'<path d="{path}" {LINE} stroke="{{clothes}}" stroke-width="38"/>'
            f'<path d="{path}" {LINE} stroke="#000" stroke-opacity=".1" stroke-width="38"/>'
            + (f'<path d="M146 82l12-16M142 76l-4-20" {LINE} stroke="{{skin}}" stroke-width="13"/>'
               f'<circle cx="{x}" cy="{y}" r="18" fill="{{skin}}"/>' if raised else "") + "</g>")


def draw(character, facing, mouth="closed", blinking=False, gesturing=False):
    """`facing` is 1 to look right and -1 to look left. The head nods a little as the mouth opens."""
    behind, head = HEADS[character.head]
    nod = f'transform="rotate({facing * (2.5 if mouth == "wide" else 1.5)} 0 -20)"'
    worn = {table: "".join(extras.get(extra, "") for extra in character.extras)
            for table, extras in (("body", BODY_EXTRAS), ("head", HEAD_EXTRAS))}
    svg = (f"<g {nod}>{behind}</g>{_arm(facing, gesturing)}{_arm(-facing, False)}"
           '<path d="M-70 260V50q0-46 50-50h40q50 4 50 50v210z" fill="{clothes}"/>'
           '<path d="M-19-24h38V2Q0 30-19 2z" fill="{skin}"/><path d="M-19-24h38v18Q0 4-19-6z" opacity=".12"/>'
           f'{worn["body"]}<g {nod}>{head}{_eyes(blinking, facing)}{worn["head"]}{MOUTHS[mouth]}</g>')
    return svg.format(skin=character.skin, hair=character.hair, clothes=character.clothes)
