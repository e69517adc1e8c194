// Where the baked assets put things on a 960 x 540 screen, so the browser test clicks a button's centre
// the way a player would, whatever the layouts and pictures of the current bake are. The same reading
// of the layouts as the C++ tests' (tests/support/BakedLayout.h).
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

// A picture's size from its header: PNG, or WebP (the page's bake) in its lossless or lossy form.
export function pictureSize(assets, file) {
  const bytes = readFileSync(join(assets, file));
  if (bytes.toString('latin1', 0, 4) !== 'RIFF') {
    return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
  }
  const chunk = bytes.toString('latin1', 12, 16);
  if (chunk === 'VP8L') {
    const bits = bytes.readUInt32LE(21);
    return { width: (bits & 0x3fff) + 1, height: ((bits >> 14) & 0x3fff) + 1 };
  }
  if (chunk === 'VP8X') {
    return { width: bytes.readUIntLE(24, 3) + 1, height: bytes.readUIntLE(27, 3) + 1 };
  }
  return { width: bytes.readUInt16LE(26) & 0x3fff, height: bytes.readUInt16LE(28) & 0x3fff };
}

function widgetSize(assets, widget) {
  if (widget.size) {
    return { width: widget.size[0], height: widget.size[1] };
  }
  const picture = widget[widget.kind === 'button' ? 'normal' : 'image'];
  return picture ? pictureSize(assets, picture) : { width: 0, height: 0 };
}

function findCentre(assets, widget, tag, parentCorner) {
  const cornerAnchored = ['panel', 'pageView', 'listView'].includes(widget.kind);
  const anchor = widget.anchor ?? (cornerAnchored ? [0, 0] : [0.5, 0.5]);
  const position = widget.position ?? [0, 0];
  const size = widgetSize(assets, widget);
  const corner = {
    x: parentCorner.x + position[0] - anchor[0] * size.width,
    y: parentCorner.y + position[1] - anchor[1] * size.height,
  };
  if (widget.tag === tag) {
    return { x: corner.x + size.width / 2, y: corner.y + size.height / 2 };
  }
  for (const child of widget.children ?? []) {
    const found = findCentre(assets, child, tag, corner);
    if (found) {
      return found;
    }
  }
  return null;
}

// The design-unit centre (origin bottom left) of the widget `tag` of a baked dialog layout.
export function widgetCentre(assets, layout, tag) {
  const root = JSON.parse(readFileSync(join(assets, layout), 'utf8')).root;
  const centre = findCentre(assets, root, tag, { x: 0, y: 0 });
  if (!centre) {
    throw new Error(`${layout} has no widget ${tag}`);
  }
  return centre;
}
