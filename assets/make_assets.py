#!/usr/bin/env python3
"""Writes the app's simple artwork: vector icons, channel badges and animations.

Every file is our own drawing made of basic shapes. Run it again after changing a shape;
the output is committed, so builds do not need it.
"""
import json
import os
import re
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
BRAND = "#E47425"
INK = "#163A50"


def write(path, text):
    full = os.path.join(HERE, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def svg(body, size=24, view=24):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {view} {view}">{body}</svg>\n')


def stroke(d, color=INK, width=2):
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def circle(cx, cy, r, fill=None, color=INK, width=2):
    if fill:
        return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"/>'
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{color}" '
            f'stroke-width="{width}"/>')


def rect(x, y, w, h, rx=2, fill=None, color=INK, width=2):
    if fill:
        return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"/>'
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="none" '
            f'stroke="{color}" stroke-width="{width}"/>')


# Icon shapes by name, in a 24 x 24 box.
PLUS = stroke("M12 7v10M7 12h10")
CHECK = stroke("M5 12.5l4.5 4.5L19 7.5")
CROSS = stroke("M6 6l12 12M18 6L6 18")
BUBBLE = stroke("M4 5h16v11H9l-5 4z")
STORE = stroke("M4 10h16M5 10l1.5-5h11L19 10M6 10v9h12v-9")
PERSON = circle(12, 8, 4) + stroke("M4 20c1.5-4 4.5-6 8-6s6.5 2 8 6")
IMAGE = rect(3, 5, 18, 14) + stroke("M3 16l5-5 4 4 3-3 6 6") + circle(16, 9, 1.5, fill=INK)
WARNING = stroke("M12 3l10 18H2z") + stroke("M12 10v5") + circle(12, 18, 1, fill=INK)
SYNC = stroke("M19 12a7 7 0 0 1-12.2 4.7M5 12a7 7 0 0 1 12.2-4.7") + stroke("M17 3v4.5h-4.5") + stroke("M7 21v-4.5h4.5")
BOX = stroke("M4 8l8-4 8 4v9l-8 4-8-4zM4 8l8 4 8-4M12 12v9")
TAG = stroke("M3 12V4h8l10 10-8 8z") + circle(7.5, 8, 1.2, fill=INK)
TRASH_PATH = "M5 7h14M9 7V4h6v3M7 7l1 13h8l1-13"
TRASH = stroke(TRASH_PATH)
PENCIL = stroke("M4 20l1-4L16 5l3 3L8 19z")
LOCK = rect(5, 11, 14, 10) + stroke("M8 11V7a4 4 0 0 1 8 0v4")
EYE_NO = stroke("M2 12s4-7 10-7 10 7 10 7-4 7-10 7S2 12 2 12z") + stroke("M4 4l16 16")
FILTER = stroke("M3 5h18l-7 8v6l-4 2v-8z")
SEND = stroke("M3 11l18-8-8 18-2-8z")
COPY = rect(8, 8, 12, 12) + stroke("M16 8V4H4v12h4")
CAMERA = rect(3, 7, 18, 13) + stroke("M8 7l2-3h4l2 3") + circle(12, 13.5, 3.5)
POWER = stroke("M12 3v8M7 6a8 8 0 1 0 10 0")
QUOTE = stroke("M9 7c-3 1-4 3-4 6v4h5v-5H7M19 7c-3 1-4 3-4 6v4h5v-5h-3")
SMILE = circle(12, 12, 9) + stroke("M8 14c1 1.5 2.5 2 4 2s3-.5 4-2") + circle(9, 10, 1, fill=INK) + circle(15, 10, 1, fill=INK)
FLAT = circle(12, 12, 9) + stroke("M8 15h8") + circle(9, 10, 1, fill=INK) + circle(15, 10, 1, fill=INK)
SAD = circle(12, 12, 9) + stroke("M8 16c1-1.5 2.5-2 4-2s3 .5 4 2") + circle(9, 10, 1, fill=INK) + circle(15, 10, 1, fill=INK)
SPARK = stroke("M12 3l2 6 6 2-6 2-2 6-2-6-6-2 6-2z")
SHORTCUT = stroke("M14 4l-4 16") + stroke("M6 8l-3 4 3 4M18 8l3 4-3 4")
STICKER = stroke("M4 4h16v9l-7 7H4z") + stroke("M13 20v-7h7")
# A grinning face: the emoji button, which the sticker's peeled square must not be mistaken for.
EMOJI = (circle(12, 12, 9) + stroke("M7.5 13h9a4.5 4.5 0 0 1-9 0z") + circle(9, 9.5, 1.2, fill=INK)
         + circle(15, 9.5, 1.2, fill=INK))
MAIL = rect(3, 6, 18, 13) + stroke("M3 7l9 6 9-6")
ORDER = rect(5, 3, 14, 18) + stroke("M8 8h8M8 12h8M8 16h5")
VOUCHER = stroke("M3 7h18v3a2 2 0 0 0 0 4v3H3v-3a2 2 0 0 0 0-4z") + stroke("M14 7v10")
MENU_LINE = stroke("M4 12h16")
DOUBLE_CHECK = stroke("M3 12.5l4 4L15 8") + stroke("M10 15.5l1 1L21 8")
LOGOUT = stroke("M14 4H5v16h9M10 12h10M17 9l3 3-3 3")
BOOK = stroke("M4 5h7a2 2 0 0 1 2 2v13a2 2 0 0 0-2-2H4zM20 5h-5a2 2 0 0 0-2 2")
UPLOAD = stroke("M12 16V5M7 10l5-5 5 5M4 19h16")
AGENT = circle(12, 10, 5) + stroke("M5 11a7 7 0 0 1 14 0M5 11v3h2M19 11v3h-2M4 21c2-3 5-4 8-4s6 1 8 4")
QUESTION_ANSWER = (stroke("M3 3h13v9H8l-3 3v-3H3z") + stroke("M16 8h5v9h-2v3l-3-3h-6v-2")
                   + stroke("M7.8 6.2a1.7 1.7 0 1 1 2.2 1.6c-.5.2-.5.5-.5 1") + circle(9.5, 10.3, .6, fill=INK))
MANAGEMENT = circle(8, 8, 3) + circle(16, 8, 3) + stroke("M2 19c1-3 3-5 6-5s5 2 6 5M12 19c1-3 3-5 6-5 1.5 0 2.5.5 3.5 1.5")

ICONS = {
    "add_attach_mobile": PLUS, "add_image_mobile": IMAGE, "add_shortcut_mobile": SHORTCUT,
    "add_sticker_mobile": EMOJI, "akar-icons_image": IMAGE, "akar-icons_short_cut": SHORTCUT,
    "eye_no": EYE_NO, "fe_warning": WARNING, "filter_mobile": FILTER,
    "ic_ai_assistant": SPARK, "ic_ai_assistant_purple": SPARK.replace(INK, "#7B4FD6"),
    "ic_ai_auto_reply": SPARK + stroke("M4 20h8"), "ic_ai_regenerate": SYNC,
    "ic_assign": PERSON + stroke("M17 14h5M19.5 11.5v5"), "ic_assign_to_me": PERSON,
    "ic_assignment": ORDER, "ic_camera": CAMERA, "ic_check_chats": DOUBLE_CHECK,
    "ic_checklist_delivered": DOUBLE_CHECK, "ic_close": CROSS,
    "ic_close_red": CROSS.replace(INK, "#DF4D4D"), "ic_copy": COPY,
    "ic_delete_acion": TRASH, "ic_delete_red": TRASH.replace(INK, "#DF4D4D"),
    "ic_edit_black": PENCIL.replace(INK, "#000000"), "ic_pelnari": circle(12, 12, 9, fill=BRAND),
    "ic_label": TAG, "ic_lock": LOCK, "ic_on_cancel_order": circle(12, 12, 9) + CROSS,
    "ic_on_complete_order": circle(12, 12, 9) + CHECK, "ic_on_create_order": ORDER,
    "ic_on_packed_order": BOX, "ic_on_process_order": SYNC, "ic_on_send_order": SEND,
    "ic_on_taken_order": BOX + stroke("M2 20h20"), "ic_order": ORDER,
    "ic_order_rounded": circle(12, 12, 11) + ORDER, "ic_power_rounded": POWER,
    "ic_product": BOX, "ic_question_answer": QUESTION_ANSWER, "ic_product_rounded": circle(12, 12, 11) + BOX, "ic_quote_left": QUOTE,
    "ic_resent_email": MAIL, "ic_sentiment_negative": SAD.replace(INK, "#FFC107"),
    "ic_sentiment_neutral": FLAT, "ic_sentiment_positive": SMILE.replace(INK, "#5C7E39"),
    "ic_shortcut": SHORTCUT, "ic_sticker": STICKER, "ic_store_default": STORE,
    "ic_sync": SYNC, "ic_sync_global": circle(12, 12, 10) + SYNC, "ic_user": PERSON,
    "ic_voucher": VOUCHER, "ic_voucher_rounded": circle(12, 12, 11) + VOUCHER,
    "icon_delete": TRASH.replace(INK, "#DF4D4D"), "icon_send": SEND.replace(INK, BRAND),
    "image-upload": UPLOAD, "line_mobile": MENU_LINE, "menu_logout": LOGOUT,
    "menu_password": LOCK, "menu_tutorial_chat": BOOK, "mi_filter": FILTER,
    "bx_message-detail_selected": BUBBLE.replace(INK, BRAND),
    "bx_message-detail_uselected": BUBBLE, "bx_store": STORE, "ic_refresh": SYNC,
    "management-outlined_selected": MANAGEMENT.replace(INK, BRAND),
    "management-outlined_uselected": MANAGEMENT, "mdi_face-agent": AGENT,
}

IMAGES_SVG = {"bx_message-detail_selected", "bx_message-detail_uselected", "bx_store",
              "ic_refresh", "management-outlined_selected", "management-outlined_uselected",
              "mdi_face-agent"}


def illustration(shape, tint):
    """A larger empty-state picture: a soft disc with an icon in it."""
    return svg(circle(60, 60, 56, fill=tint) +
               f'<g transform="translate(24 24) scale(3)">{shape}</g>', size=120, view=120)


ILLUSTRATIONS = {
    "empty_agent": AGENT, "empty_chat": BUBBLE, "empty_group": MANAGEMENT,
    "img_assignment_rules": ORDER, "img_avt": PERSON, "img_channel": STORE,
    "img_null_reply": QUOTE, "img_personal": PERSON, "img_replay_chat": BUBBLE,
    "no_product": BOX,
}


def logo(word_color):
    """The product logo: a brand bubble and a bar standing for the name."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="240" height="60" '
            f'viewBox="0 0 240 60">'
            f'<path d="M6 8h44a4 4 0 0 1 4 4v26a4 4 0 0 1-4 4H22l-12 10v-10H6a4 4 0 0 1-4-4'
            f'V12a4 4 0 0 1 4-4z" fill="{BRAND}"/>'
            f'<circle cx="17" cy="25" r="3.5" fill="#FFFFFF"/><circle cx="28" cy="25" r="3.5" '
            f'fill="#FFFFFF"/><circle cx="39" cy="25" r="3.5" fill="#FFFFFF"/>'
            f'<rect x="68" y="16" width="150" height="12" rx="6" fill="{word_color}"/>'
            f'<rect x="68" y="36" width="96" height="8" rx="4" fill="{BRAND}"/></svg>\n')


def marketplace_logo(name, fill, ink, mark):
    """A marketplace's logo for the channel rows: its mark and its name set in a pill.

    The pill carries its own colours, so the name reads on light and dark pages alike. The
    picture is 8 wide for 1 high, the box the channel rows give it; the pill fits the name."""
    pill = 34 + round(len(name) * 10.6) + 14
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="240" height="30" '
            'viewBox="0 0 240 30">'
            f'<rect x="0" y="0" width="{pill}" height="30" rx="15" fill="{fill}"/>'
            f'<g transform="translate(5 3)">{mark.replace(INK, ink)}</g>'
            f'<text x="34" y="21" font-family="Noto Sans" font-weight="bold" font-size="17" '
            f'fill="{ink}">{name}</text></svg>\n')


def png(path, size, color, mark=None):
    """A square PNG: a filled disc in `color`, with an optional white inner ring."""
    r, g, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    rows = []
    c = (size - 1) / 2
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            if d <= size / 2 - 1:
                if mark == "ring" and size * 0.22 <= d <= size * 0.3:
                    row += bytes([255, 255, 255, 255])
                else:
                    row += bytes([r, g, b, 255])
            else:
                row += bytes([0, 0, 0, 0])
        rows.append(bytes(row))
    write_png(path, size, rows)


def polylines(d):
    """The straight runs of an SVG path made of M, L, H, V and Z commands (either case)."""
    tokens = re.findall(r"[MLHVZmlhvz]|-?\d*\.?\d+", d)
    runs, x, y, start, command, i = [], 0.0, 0.0, (0.0, 0.0), None, 0
    while i < len(tokens):
        if tokens[i].isalpha():
            command = tokens[i]
            i += 1
            if command in "Zz":
                runs[-1].append(start)
                x, y = start
            continue
        relative = command.islower()
        kind = command.upper()
        if kind in "ML":
            nx, ny = float(tokens[i]), float(tokens[i + 1])
            i += 2
            x, y = (x + nx, y + ny) if relative else (nx, ny)
        elif kind == "H":
            x = x + float(tokens[i]) if relative else float(tokens[i])
            i += 1
        elif kind == "V":
            y = y + float(tokens[i]) if relative else float(tokens[i])
            i += 1
        if kind == "M":
            start = (x, y)
            runs.append([start])
            command = "l" if relative else "L"
        else:
            runs[-1].append((x, y))
    return runs


def stroke_png(path, size, color, d, width=2, view=24):
    """A square PNG of a stroked path (straight runs, round ends), drawn as its SVG would be."""
    r, g, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    scale = size / view
    segments = [(run[k], run[k + 1]) for run in polylines(d) for k in range(len(run) - 1)]
    half = width * scale / 2

    def distance(px, py, a, b_):
        ax, ay = a[0] * scale, a[1] * scale
        bx, by = b_[0] * scale, b_[1] * scale
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy or 1)))
        return ((px - ax - t * dx) ** 2 + (py - ay - t * dy) ** 2) ** 0.5

    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            near = min(distance(x + 0.5, y + 0.5, a, b_) for a, b_ in segments)
            alpha = max(0.0, min(1.0, half + 0.5 - near))
            row += bytes([r, g, b, round(alpha * 255)])
        rows.append(bytes(row))
    write_png(path, size, rows)


def write_png(path, size, rows):
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    data = (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", raw) + chunk(b"IEND", b""))
    full = os.path.join(HERE, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(data)


def lottie(name, layers, frames=60):
    doc = {"v": "5.5.2", "fr": 30, "ip": 0, "op": frames, "w": 100, "h": 100, "nm": name,
           "ddd": 0, "assets": [], "layers": layers}
    write(f"animation/{name}.json", json.dumps(doc, separators=(",", ":")) + "\n")


def dot_layer(index, x, y, size, color, scale_keys, opacity_keys=None):
    def animated(keys):
        return {"a": 1, "k": [{"t": t, "s": v, "i": {"x": [0.5], "y": [0.5]},
                               "o": {"x": [0.5], "y": [0.5]}} for t, v in keys]}
    return {
        "ddd": 0, "ind": index, "ty": 4, "nm": f"dot{index}", "sr": 1, "ip": 0, "op": 60,
        "st": 0, "bm": 0,
        "ks": {"o": animated(opacity_keys) if opacity_keys else {"a": 0, "k": 100},
               "r": {"a": 0, "k": 0}, "p": {"a": 0, "k": [x, y, 0]},
               "a": {"a": 0, "k": [0, 0, 0]}, "s": animated(scale_keys)},
        "shapes": [{"ty": "gr", "nm": "g", "it": [
            {"ty": "el", "nm": "e", "d": 1, "p": {"a": 0, "k": [0, 0]},
             "s": {"a": 0, "k": [size, size]}},
            {"ty": "fl", "nm": "f", "c": {"a": 0, "k": color}, "o": {"a": 0, "k": 100},
             "r": 1},
            {"ty": "tr", "p": {"a": 0, "k": [0, 0]}, "a": {"a": 0, "k": [0, 0]},
             "s": {"a": 0, "k": [100, 100]}, "r": {"a": 0, "k": 0},
             "o": {"a": 0, "k": 100}}]}],
    }


def main():
    for name, shape in ICONS.items():
        folder = "images" if name in IMAGES_SVG else "svg"
        write(f"{folder}/{name}.svg", svg(shape))
    for name, shape in ILLUSTRATIONS.items():
        write(f"svg/{name}.svg", illustration(shape, "#FFE8D8"))
    write("svg/img_pelnari_chat_dark.svg", logo(INK))
    write("svg/img_pelnari_chat_light.svg", logo("#FFFFFF"))
    write("svg/img_lazada.svg", marketplace_logo("Lazada", "#1A2B8C", "#FFFFFF", BOX))
    write("svg/img_shopee.svg", marketplace_logo("Shopee", "#EE4D2D", "#FFFFFF", STORE))
    write("svg/img_tokopedia.svg", marketplace_logo("Tokopedia", "#42B549", "#FFFFFF", STORE))
    write("svg/img_tokopedia_tiktok.svg",
          marketplace_logo("TikTok Shop", "#111111", "#FFFFFF", BUBBLE))
    write("svg/img_tokopedia_tiktok_light.svg",
          marketplace_logo("TikTok Shop", "#FFFFFF", "#111111", BUBBLE))

    png("images/ic_lazada.png", 64, "#1A2B8C", "ring")
    png("images/ic_shopee.png", 64, "#EE4D2D", "ring")
    png("images/ic_tokopedia.png", 64, "#42B549", "ring")
    png("images/ic_tiktok_shop.png", 64, "#111111", "ring")
    # The tables' delete button: the same red trash can as the agent table's.
    stroke_png("images/delete1.png", 48, "#DF4D4D", TRASH_PATH)
    png("images/ic_warning.png", 48, "#FFC107", "ring")
    png("images/icon_pelnari_bow.png", 96, BRAND, "ring")
    png("images/icon_shop.png", 64, BRAND)

    orange = [0.894, 0.455, 0.145, 1]
    grey = [0.6, 0.6, 0.6, 1]
    lottie("chat_typing", [
        dot_layer(i + 1, 25 + 25 * i, 50, 16, grey,
                  [(10 * i, [100, 100, 100]), (10 * i + 15, [140, 140, 100]),
                   (10 * i + 30, [100, 100, 100]), (60, [100, 100, 100])])
        for i in range(3)])
    lottie("ping_animation", [
        dot_layer(1, 50, 50, 20, orange, [(0, [100, 100, 100]), (60, [100, 100, 100])]),
        dot_layer(2, 50, 50, 20, orange, [(0, [100, 100, 100]), (60, [400, 400, 100])],
                  [(0, 60), (60, 0)])])
    lottie("sync", [
        dot_layer(i + 1, 50 + 30 * [1, 0, -1, 0][i], 50 + 30 * [0, 1, 0, -1][i], 14, orange,
                  [(15 * i, [140, 140, 100]), (15 * i + 15, [80, 80, 100]),
                   (60, [100, 100, 100])])
        for i in range(4)])


if __name__ == "__main__":
    main()
