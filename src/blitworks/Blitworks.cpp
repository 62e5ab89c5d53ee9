// blitworks: sprites and the scrolling field surface.
